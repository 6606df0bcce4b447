<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Peg %1 to hole %2</source>
        <translation>Ficha&#xa0;%1 al hueco&#xa0;%2</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Jugada deshecha</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Preparados…</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Listos…</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>¡YA!</translation>
    </message>
</context>
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation>Volver a las opciones</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Jump peg over peg until one is left,
and beat the clock while you’re at it.</source>
        <translation>Salta ficha sobre ficha hasta que quede una
y, de paso, gánale al reloj.</translation>
    </message>
    <message>
        <source>click to go back</source>
        <translation>haz clic para volver</translation>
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
        <translation>trelk: no se guardarán los ajustes, los récords ni las jugadas: no se puede escribir en %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> ni en </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation>trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation>no se guardará el nombre</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation>no se borraron los récords</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation>no se guardarán los ajustes</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation>no se guardará el récord</translation>
    </message>
    <message>
        <source>another user owns it or may write in it</source>
        <translation>otro usuario es su dueño o puede escribir en él</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Deshacer jugada</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation>¿Reiniciar?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation>Ya no puedes hacer mucho más… ¿Reiniciar?</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texto de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation>Récords</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>%1 with %2 on %3</source>
        <translation>%1 con %2 el %3</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation>Jugadas</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation>deshacer</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>reiniciar</translation>
    </message>
    <message>
        <source>best times</source>
        <translation>récords</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opciones</translation>
    </message>
    <message>
        <source>help</source>
        <translation>ayuda</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>salir</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimizar</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Ficha %1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Hueco %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>seleccionada</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation>destino posible</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation>Elige el hueco inicial</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation>Empezar con el hueco %1 vacío</translation>
    </message>
    <message>
        <source>Choose your
starting position</source>
        <translation>Elige el
hueco inicial</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation>¿Salir?</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation>Tu nombre</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation>Tu nombre…</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation>y pulsa Intro.</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Hasta %1 caracteres</translation>
    </message>
</context>
<context>
    <name>trelk::Newstart</name>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation>Se perderá la partida actual.

¿Continuar?</translation>
    </message>
</context>
<context>
    <name>trelk::Nohelp</name>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation>No se encuentra el archivo de ayuda…</translation>
    </message>
    <message>
        <source>The file %1 was not found. It should be located
in the same directory as the game. Contact us at
%2 if you can&apos;t find it on your machine.</source>
        <translation>No se ha encontrado el archivo %1. Debería estar
en la misma carpeta que el juego. Escríbenos a
%2 si no lo encuentras en tu equipo.</translation>
    </message>
    <message>
        <source>The help file is too large...</source>
        <translation>El archivo de ayuda es demasiado grande…</translation>
    </message>
    <message>
        <source>The file %1 is too large to be shown. It should be
the one that came with the game. Contact us at
%2 if you need a fresh copy.</source>
        <translation>El archivo %1 es demasiado grande para mostrarlo.
Debería ser el que venía con el juego. Escríbenos a
%2 si necesitas una copia nueva.</translation>
    </message>
</context>
<context>
    <name>trelk::Nowin</name>
    <message>
        <source>Hint</source>
        <translation>Pista</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation>Desde aquí ya no se puede ganar. Deshaz o reinicia.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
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
        <translation>Sonido:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sonido</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation>Marcas de destino:</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation>Marcas de destino</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation>Números:</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation>Números</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation>Color de las fichas:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>sí</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation>Cambiar el nombre</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation>Elegir otro hueco inicial</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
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
        <translation>Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
</TS>
