<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="nl" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Peg %1 to hole %2</source>
        <translation>Pin&#xa0;%1 naar gat&#xa0;%2</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Zet teruggenomen</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Op je plaatsen…</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Klaar…</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>AF!</translation>
    </message>
</context>
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation>Over Trelk</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versie %1</translation>
    </message>
    <message>
        <source>Jump peg over peg until one is left,
and beat the clock while you’re at it.</source>
        <translation>Spring met pin over pin tot er één overblijft
en wees de klok intussen te snel af.</translation>
    </message>
    <message>
        <source>click to go back</source>
        <translation>klik om terug te gaan</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation>Terug naar de opties</translation>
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
        <translation>trelk: instellingen, beste tijden en zetten worden niet opgeslagen: kan niet schrijven in %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> en ook niet in </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation>trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation>de naam wordt niet opgeslagen</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation>de beste tijden zijn niet gewist</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation>de instellingen worden niet opgeslagen</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation>de beste tijd wordt niet opgeslagen</translation>
    </message>
    <message>
        <source>another user owns it or may write in it</source>
        <translation>een andere gebruiker is eigenaar of mag erin schrijven</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Zet terugnemen</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Opnieuw beginnen</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Stoppen</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation>Opnieuw beginnen?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation>Veel meer kun je hier niet doen… Opnieuw beginnen?</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Helptekst</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Terug</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation>Beste tijden</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Wissen</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>%1 with %2 on %3</source>
        <translation>%1 met %2 op %3</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation>Zetten</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation>zet terugnemen</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>herstart</translation>
    </message>
    <message>
        <source>best times</source>
        <translation>beste tijden</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opties</translation>
    </message>
    <message>
        <source>help</source>
        <translation>help</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimaliseren</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Pin %1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Gat %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>opgepakt</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation>hier kan de pin landen</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation>Kies je beginstand</translation>
    </message>
    <message>
        <source>Choose your
starting position</source>
        <translation>Kies je
beginstand</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation>Beginnen met gat %1 leeg</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation>Stoppen?</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation>Je naam</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation>Je naam…</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation>druk op Enter.</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Maximaal %1 tekens</translation>
    </message>
</context>
<context>
    <name>trelk::Newstart</name>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation>Je huidige spel gaat dan verloren.

Doorgaan?</translation>
    </message>
</context>
<context>
    <name>trelk::Nohelp</name>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation>Het helpbestand is niet te vinden…</translation>
    </message>
    <message>
        <source>The file %1 was not found. It should be located
in the same directory as the game. Contact us at
%2 if you can&apos;t find it on your machine.</source>
        <translation>Het bestand %1 is niet gevonden. Het hoort in
dezelfde map als het spel te staan. Kun je het niet
op je computer vinden, mail ons dan op %2.</translation>
    </message>
    <message>
        <source>The help file is too large...</source>
        <translation>Het helpbestand is te groot…</translation>
    </message>
    <message>
        <source>The file %1 is too large to be shown. It should be
the one that came with the game. Contact us at
%2 if you need a fresh copy.</source>
        <translation>Het bestand %1 is te groot om te tonen. Het hoort
het bestand te zijn dat bij het spel zat. Mail ons op
%2 als je een nieuwe kopie nodig hebt.</translation>
    </message>
</context>
<context>
    <name>trelk::Nowin</name>
    <message>
        <source>Hint</source>
        <translation>Hint</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation>Vanaf hier kun je niet meer winnen. Neem een zet terug of begin opnieuw.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation>Rood</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranje</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Paars</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blauw</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Groen</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation>Geluid staat</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Geluid</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation>Doelmarkeringen staan</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation>Doelmarkeringen</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation>Nummers staan</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation>Nummers</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opties</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation>Kleur van de pinnen:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>aan</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation>Naam wijzigen</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation>Nieuwe beginstand kiezen</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation>Over Trelk</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Terug</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>uit</translation>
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
        <translation>Nee</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
