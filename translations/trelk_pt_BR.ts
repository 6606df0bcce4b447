<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Peg %1 to hole %2</source>
        <translation>Pino&#xa0;%1 para o buraco&#xa0;%2</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Jogada desfeita</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Preparar…</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Apontar…</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>JÁ!</translation>
    </message>
</context>
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation>Sobre o Trelk</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation>Voltar às opções</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Jump peg over peg until one is left,
and beat the clock while you’re at it.</source>
        <translation>Salte pino sobre pino até restar um só
e, de quebra, vença o relógio.</translation>
    </message>
    <message>
        <source>click to go back</source>
        <translation>clique para voltar</translation>
    </message>
</context>
<context>
    <name>trelk::App</name>
    <message>
        <source>%1 (%2)</source>
        <translation>%1 (%2)</translation>
    </message>
    <message>
        <source>trelk: settings, best times and moves will not be saved: cannot write in %1</source>
        <translation>trelk: as configurações, os recordes e as jogadas não serão salvos: não é possível gravar em %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> nem em </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation>trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation>o nome não será salvo</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation>os recordes não foram apagados</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation>as configurações não serão salvas</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation>o recorde não será salvo</translation>
    </message>
    <message>
        <source>another user owns it or may write in it</source>
        <translation>pertence a outro usuário, ou outros podem gravar nela</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Desfazer jogada</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Sair</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation>Reiniciar?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation>Não resta muito o que fazer aqui… Reiniciar?</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto da ajuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation>Recordes</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Zerar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>%1 with %2 on %3</source>
        <translation>%1 com %2 em %3</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation>Jogadas</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation>desfazer jogada</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>best times</source>
        <translation>recordes</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opções</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ajuda</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>sair</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Pino&#xa0;%1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Buraco&#xa0;%1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selecionado</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation>destino possível</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation>Escolha sua posição inicial</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation>Começar com o buraco&#xa0;%1 vazio</translation>
    </message>
    <message>
        <source>Choose your
starting position</source>
        <translation>Escolha sua
posição inicial</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation>Sair?</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation>Seu nome</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation>Seu nome…</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation>e tecle Enter.</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Até %1 caracteres</translation>
    </message>
</context>
<context>
    <name>trelk::Newstart</name>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation>Isso encerra a partida em andamento.

Continuar?</translation>
    </message>
</context>
<context>
    <name>trelk::Nohelp</name>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation>Não foi possível encontrar o arquivo de ajuda…</translation>
    </message>
    <message>
        <source>The file %1 was not found. It should be located
in the same directory as the game. Contact us at
%2 if you can&apos;t find it on your machine.</source>
        <translation>O arquivo %1 não foi encontrado. Ele deveria estar
na mesma pasta do jogo. Se não o encontrar no seu
computador, escreva para %2.</translation>
    </message>
    <message>
        <source>The help file is too large...</source>
        <translation>O arquivo de ajuda é grande demais…</translation>
    </message>
    <message>
        <source>The file %1 is too large to be shown. It should be
the one that came with the game. Contact us at
%2 if you need a fresh copy.</source>
        <translation>O arquivo %1 é grande demais para ser mostrado.
Ele deveria ser o que veio com o jogo. Escreva para
%2 se precisar de uma cópia nova.</translation>
    </message>
</context>
<context>
    <name>trelk::Nowin</name>
    <message>
        <source>Hint</source>
        <translation>Dica</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation>Daqui não dá mais para vencer. Desfaça uma jogada ou reinicie.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation>Rubro</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation>Tocar sons:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Tocar sons</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation>Marcar destinos possíveis:</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation>Marcar destinos possíveis</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation>Mostrar números:</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation>Mostrar números</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opções</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation>Cor dos pinos…</translation>
    </message>
    <message>
        <source>On</source>
        <translation>sim</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation>Mudar o nome</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation>Mudar a posição inicial</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation>Sobre o Trelk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Voltar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>não</translation>
    </message>
</context>
<context>
    <name>trelk::YesNoBox</name>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
