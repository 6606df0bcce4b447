<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Peg %1 to hole %2</source>
        <translation>Piolo&#xa0;%1 nel foro&#xa0;%2</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Mossa annullata</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Pronti…</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Partenza…</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>VIA!</translation>
    </message>
</context>
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation>Informazioni su Trelk</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Jump peg over peg until one is left,
and beat the clock while you’re at it.</source>
        <translation>Salta un piolo dopo l’altro finché ne resta uno,
e intanto batti il cronometro.</translation>
    </message>
    <message>
        <source>click to go back</source>
        <translation>clicca per tornare indietro</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation>Torna alle opzioni</translation>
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
        <translation>trelk: impostazioni, classifica e mosse non saranno salvate: impossibile scrivere in %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> né in </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation>trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation>il nome non sarà salvato</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation>la classifica non è stata azzerata</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation>le impostazioni non saranno salvate</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation>il miglior tempo non sarà salvato</translation>
    </message>
    <message>
        <source>another user owns it or may write in it</source>
        <translation>appartiene a un altro utente, o altri possono scriverci</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Annulla mossa</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Riavvia</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Esci</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation>Vuoi riavviare?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation>Da qui non puoi fare molto altro… Vuoi&#xa0;riavviare?</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation>Aiuto</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Testo dell’aiuto</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation>Classifica</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Azzera</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>%1 with %2 on %3</source>
        <translation>%1 in %2 il %3</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation>Mosse</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation>annulla mossa</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>riavvia</translation>
    </message>
    <message>
        <source>best times</source>
        <translation>classifica</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opzioni</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aiuto</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>esci</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Riduci a icona</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Piolo %1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Foro %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>selezionato</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation>puoi atterrare qui</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation>Scegli la posizione iniziale</translation>
    </message>
    <message>
        <source>Choose your
starting position</source>
        <translation>Scegli la tua
posizione iniziale</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation>Inizia con il foro %1 vuoto</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation>Esci?</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation>Il tuo nome</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation>Il tuo nome…</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation>poi Invio.</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Fino a %1 caratteri</translation>
    </message>
</context>
<context>
    <name>trelk::Newstart</name>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation>La partita in corso andrà persa.

Vuoi continuare?</translation>
    </message>
</context>
<context>
    <name>trelk::Nohelp</name>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation>Impossibile trovare il file di aiuto…</translation>
    </message>
    <message>
        <source>The file %1 was not found. It should be located
in the same directory as the game. Contact us at
%2 if you can&apos;t find it on your machine.</source>
        <translation>Il file %1 non è stato trovato. Dovrebbe trovarsi
nella stessa cartella del gioco. Se non lo trovi
sul tuo computer, scrivici a %2.</translation>
    </message>
    <message>
        <source>The help file is too large...</source>
        <translation>Il file di aiuto è troppo grande…</translation>
    </message>
    <message>
        <source>The file %1 is too large to be shown. It should be
the one that came with the game. Contact us at
%2 if you need a fresh copy.</source>
        <translation>Il file %1 è troppo grande per essere mostrato.
Dovrebbe essere quello fornito con il gioco. Scrivici a
%2 se te ne serve una copia nuova.</translation>
    </message>
</context>
<context>
    <name>trelk::Nowin</name>
    <message>
        <source>Hint</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation>Da qui non si può più vincere. Annulla o riavvia.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancio</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Verde</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation>Suoni:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Suoni</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation>Mostra mosse possibili:</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation>Mosse possibili</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation>Numeri dei fori:</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation>Numeri dei fori</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opzioni</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation>Colore dei pioli:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>sì</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation>Cambia il tuo nome</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation>Nuova posizione iniziale</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>no</translation>
    </message>
</context>
<context>
    <name>trelk::YesNoBox</name>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
