<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation type="vanished">Über Trelk</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation type="vanished">Zurück zu den Optionen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="vanished">Version %1</translation>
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
        <translation type="vanished">trelk: Einstellungen, Bestzeiten und Züge werden nicht gespeichert: kein Schreibzugriff auf %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation type="vanished"> und auf </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation type="vanished">trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation type="vanished">der Name wird nicht gespeichert</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation type="vanished">die Bestzeiten wurden nicht gelöscht</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation type="vanished">die Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation type="vanished">Das laufende Spiel wird zurückgesetzt.

Fortfahren?</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation type="vanished">die Bestzeit wird nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation type="vanished">Tipp</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation type="vanished">Rückgängig</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation type="vanished">Neustart</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation type="vanished">Bestzeiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="vanished">Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="vanished">Beenden</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation type="vanished">Von hier ist kein Sieg mehr möglich. Rückgängig oder Neustart.</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation type="vanished">Neustart?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation type="vanished">Hier geht nicht mehr viel... Neustart?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">Nein</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation type="vanished">Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>The file help.rtf was not found. It should be located
in the same directory as the game. Contact us at
%1 if you can&apos;t find it on your machine.</source>
        <translation type="vanished">Die Datei help.rtf wurde nicht gefunden. Sie sollte im
selben Ordner wie das Spiel liegen. Schreib uns an
%1, wenn du sie auf deinem Rechner nicht findest.</translation>
    </message>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation type="vanished">Hilfedatei nicht gefunden...</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation type="vanished">Bestzeiten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation type="vanished">Löschen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation type="vanished">Züge</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation type="vanished">Rückgängig</translation>
    </message>
    <message>
        <source>restart</source>
        <translation type="vanished">Neustart</translation>
    </message>
    <message>
        <source>best times</source>
        <translation type="vanished">Bestzeiten</translation>
    </message>
    <message>
        <source>options</source>
        <translation type="vanished">Optionen</translation>
    </message>
    <message>
        <source>help</source>
        <translation type="vanished">Hilfe</translation>
    </message>
    <message>
        <source>exit</source>
        <translation type="vanished">Beenden</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation type="vanished">Minimieren</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation type="vanished">Stift %1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation type="vanished">Loch %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation type="vanished">ausgewählt</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation type="vanished">mögliches Ziel</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation type="vanished">Wähle dein Startloch</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation type="vanished">Start mit leerem Loch %1</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation type="vanished">Beenden?</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="vanished">Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation type="vanished">Nein</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation type="vanished">Dein Name</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation type="vanished">Dein Name...</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation type="vanished">und Enter drücken.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation type="vanished">Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="vanished">Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="vanished">Lila</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="vanished">Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation type="vanished">Grün</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation type="vanished">Töne sind</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation type="vanished">Töne</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation type="vanished">Zielmarken sind</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation type="vanished">Zielmarken</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation type="vanished">Nummern sind</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation type="vanished">Nummern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="vanished">Optionen</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation type="vanished">Stiftfarbe ändern...</translation>
    </message>
    <message>
        <source>On</source>
        <translation type="vanished">an</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation type="vanished">Namen ändern</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation type="vanished">Neues Startloch wählen</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation type="vanished">Über Trelk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="vanished">Schließen</translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="vanished">aus</translation>
    </message>
</context>
</TS>
