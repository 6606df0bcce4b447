<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Peg %1 to hole %2</source>
        <translation>Stift&#xa0;%1 nach Loch&#xa0;%2</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Zug zurückgenommen</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Auf die Plätze&#xa0;…</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Fertig&#xa0;…</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>LOS!</translation>
    </message>
</context>
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation>Über Trelk</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation>Zurück zu den Optionen</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Jump peg over peg until one is left,
and beat the clock while you’re at it.</source>
        <translation>Spring mit Stift über Stift, bis nur einer bleibt –
ein Wettlauf gegen die Uhr.</translation>
    </message>
    <message>
        <source>click to go back</source>
        <translation>zum Zurückkehren klicken</translation>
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
        <translation>trelk: Einstellungen, Bestzeiten und Züge werden nicht gespeichert: kein Schreibzugriff auf %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> und auf </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation>trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation>der Name wird nicht gespeichert</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation>die Bestzeiten wurden nicht gelöscht</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation>die Einstellungen werden nicht gespeichert</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation>die Bestzeit wird nicht gespeichert</translation>
    </message>
    <message>
        <source>another user owns it or may write in it</source>
        <translation>ein anderer Benutzer besitzt es oder darf darin schreiben</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Neustart</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation>Neustart?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation>Hier geht nicht mehr viel&#xa0;… Neustart?</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Hilfetext</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>%1 with %2 on %3</source>
        <translation>%1 mit %2 am %3</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation>Züge</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>Neu</translation>
    </message>
    <message>
        <source>best times</source>
        <translation>Bestzeiten</translation>
    </message>
    <message>
        <source>options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimieren</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Stift %1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Loch %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>aufgenommen</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation>mögliches Ziel</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation>Wähle deine Startposition</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation>Mit leerem Loch %1 starten</translation>
    </message>
    <message>
        <source>Choose your
starting position</source>
        <translation>Wähle deine
Startposition</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation>Beenden?</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation>Dein Name</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation>Dein Name&#xa0;…</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation>dann Enter.</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Höchstens %1 Zeichen</translation>
    </message>
</context>
<context>
    <name>trelk::Newstart</name>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation>Damit endet dein laufendes Spiel.

Fortfahren?</translation>
    </message>
</context>
<context>
    <name>trelk::Nohelp</name>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation>Die Hilfedatei ist nicht zu finden&#xa0;…</translation>
    </message>
    <message>
        <source>The file %1 was not found. It should be located
in the same directory as the game. Contact us at
%2 if you can&apos;t find it on your machine.</source>
        <translation>Die Datei %1 wurde nicht gefunden. Sie gehört in
den Ordner des Spiels. Findest du sie nicht auf deinem
Rechner, schreib uns an %2.</translation>
    </message>
    <message>
        <source>The help file is too large...</source>
        <translation>Die Hilfedatei ist zu groß&#xa0;…</translation>
    </message>
    <message>
        <source>The file %1 is too large to be shown. It should be
the one that came with the game. Contact us at
%2 if you need a fresh copy.</source>
        <translation>Die Datei %1 ist zu groß, um sie anzuzeigen. Nimm die,
die mit dem Spiel kam. Brauchst du eine neue Kopie,
schreib uns an %2.</translation>
    </message>
</context>
<context>
    <name>trelk::Nowin</name>
    <message>
        <source>Hint</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation>Von hier aus ist kein Sieg mehr möglich. Nimm einen Zug zurück oder starte neu.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Grün</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation>Töne sind</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Töne</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation>Zielmarken sind</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation>Zielmarken</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation>Nummern sind</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation>Nummern</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation>Stiftfarbe ändern&#xa0;…</translation>
    </message>
    <message>
        <source>On</source>
        <translation>an</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation>Namen ändern</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation>Neue Startposition wählen</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation>Über Trelk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zurück</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>aus</translation>
    </message>
</context>
<context>
    <name>trelk::YesNoBox</name>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
