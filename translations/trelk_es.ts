<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="en">
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation type="vanished">Acerca de Trelk</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation type="vanished">Volver a las opciones</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="vanished">Versión %1</translation>
    </message>
</context>
<context>
    <name>trelk::App</name>
    <message>
        <source>%1 (%2)</source>
        <translation type="vanished">%1 (%2)</translation>
    </message>
    <message>
        <source>trelk: settings, best times and moves will not be saved: cannot write in %1</source>
        <translation type="vanished">trelk: no se guardarán los ajustes, los récords ni las jugadas: no se puede escribir en %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation type="vanished"> ni en </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation type="vanished">trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation type="vanished">no se guardará el nombre</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation type="vanished">no se borraron los récords</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation type="vanished">no se guardarán los ajustes</translation>
    </message>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation type="vanished">Se perderá la partida actual.

¿Continuar?</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation type="vanished">no se guardará el récord</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation type="vanished">Pista</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation type="vanished">Deshacer la última jugada</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="vanished">Reiniciar</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation type="vanished">Récords</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="vanished">Opciones</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Ayuda</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Salir</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation type="vanished">Desde aquí ya no se puede ganar. Deshaz o reinicia.</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation type="vanished">¿Reiniciar?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation type="vanished">Ya no puedes hacer mucho más... ¿Reiniciar?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">No</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Ayuda</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="vanished">Texto de ayuda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>The file help.rtf was not found. It should be located
in the same directory as the game. Contact us at
%1 if you can&apos;t find it on your machine.</source>
        <translation type="vanished">No se encuentra el archivo help.rtf. Debería estar
en la misma carpeta que el juego. Escríbenos a
%1 si no lo encuentras en tu equipo.</translation>
    </message>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation type="vanished">No se encuentra el archivo de ayuda...</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation type="vanished">Récords</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="vanished">Borrar</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation type="vanished">Jugadas</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation type="vanished">deshacer</translation>
    </message>
    <message>
        <source>restart</source>
        <translation type="vanished">reiniciar</translation>
    </message>
    <message>
        <source>best times</source>
        <translation type="vanished">récords</translation>
    </message>
    <message>
        <source>options</source>
        <translation type="vanished">opciones</translation>
    </message>
    <message>
        <source>help</source>
        <translation type="vanished">ayuda</translation>
    </message>
    <message>
        <source>exit</source>
        <translation type="vanished">salir</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="vanished">Minimizar</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation type="vanished">Ficha %1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation type="vanished">Hueco %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="vanished">seleccionada</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation type="vanished">destino posible</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation type="vanished">Elige el hueco inicial</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation type="vanished">Empezar con el hueco %1 vacío</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation type="vanished">¿Salir?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Sí</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">No</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation type="vanished">Tu nombre</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation type="vanished">Tu nombre...</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation type="vanished">y pulsa Intro.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation type="vanished">Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="vanished">Naranja</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="vanished">Morado</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="vanished">Azul</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="vanished">Verde</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation type="vanished">Sonido:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="vanished">Sonido</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation type="vanished">Marcas de destino:</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation type="vanished">Marcas de destino</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation type="vanished">Números:</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation type="vanished">Números</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="vanished">Opciones</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation type="vanished">Color de las fichas...</translation>
    </message>
    <message>
        <source>On</source>
        <translation type="vanished">sí</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation type="vanished">Cambiar el nombre</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation type="vanished">Elegir el hueco inicial</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation type="vanished">Acerca de Trelk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Cerrar</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="vanished">no</translation>
    </message>
</context>
</TS>
