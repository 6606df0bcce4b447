<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Peg %1 to hole %2</source>
        <translation>Pionek&#xa0;%1 do dołka&#xa0;%2</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Ruch cofnięty</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>Na miejsca…</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Gotowi…</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>START!</translation>
    </message>
</context>
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation>O grze Trelk</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Jump peg over peg until one is left,
and beat the clock while you’re at it.</source>
        <translation>Przeskakuj pionki, aż zostanie jeden,
i przy okazji wygraj z zegarem.</translation>
    </message>
    <message>
        <source>click to go back</source>
        <translation>kliknij, aby wrócić</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation>Wróć do opcji</translation>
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
        <translation>trelk: ustawienia, rekordy i ruchy nie zostaną zapisane: nie można zapisywać w %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> ani w </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation>trelk: %1: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation>imię nie zostanie zapisane</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation>rekordy nie zostały usunięte</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation>ustawienia nie zostaną zapisane</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation>rekord nie zostanie zapisany</translation>
    </message>
    <message>
        <source>another user owns it or may write in it</source>
        <translation>należy do innego użytkownika lub inni mogą w nim zapisywać</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Cofnij ruch</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Zacznij od nowa</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Wyjdź</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation>Zacząć od nowa?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation>Tu już niewiele zdziałasz… Zacząć&#xa0;od&#xa0;nowa?</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Tekst pomocy</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Wróć</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation>Rekordy</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>%1 with %2 on %3</source>
        <translation>%1 – %2 (%3)</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation>Ruchy</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation>cofnij ruch</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>restart</translation>
    </message>
    <message>
        <source>best times</source>
        <translation>rekordy</translation>
    </message>
    <message>
        <source>options</source>
        <translation>opcje</translation>
    </message>
    <message>
        <source>help</source>
        <translation>info</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>stop</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Minimalizuj</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Pionek %1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Dołek %1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>podniesiony</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation>możesz tu skoczyć</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation>Wybierz pozycję startową</translation>
    </message>
    <message>
        <source>Choose your
starting position</source>
        <translation>Wybierz
pozycję startową</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation>Zacznij z pustym dołkiem %1</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation>Wyjść?</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation>Twoje imię</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation>Twoje imię…</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation>i wciśnij Enter</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>Liczba znaków: najwyżej %1</translation>
    </message>
</context>
<context>
    <name>trelk::Newstart</name>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation>Bieżąca gra zostanie przerwana.

Chcesz kontynuować?</translation>
    </message>
</context>
<context>
    <name>trelk::Nohelp</name>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation>Nie można znaleźć pliku pomocy…</translation>
    </message>
    <message>
        <source>The file %1 was not found. It should be located
in the same directory as the game. Contact us at
%2 if you can&apos;t find it on your machine.</source>
        <translation>Nie znaleziono pliku %1. Powinien leżeć
w tym samym folderze co gra. Jeśli nie możesz go
znaleźć na swoim komputerze, napisz do nas: %2.</translation>
    </message>
    <message>
        <source>The help file is too large...</source>
        <translation>Plik pomocy jest za duży…</translation>
    </message>
    <message>
        <source>The file %1 is too large to be shown. It should be
the one that came with the game. Contact us at
%2 if you need a fresh copy.</source>
        <translation>Plik %1 jest za duży, by go wyświetlić. Powinien
to być plik dołączony do gry. Jeśli potrzebujesz
nowej kopii, napisz do nas: %2.</translation>
    </message>
</context>
<context>
    <name>trelk::Nowin</name>
    <message>
        <source>Hint</source>
        <translation>Podpowiedź</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation>Stąd nie da się już wygrać. Cofnij ruch albo zacznij od nowa.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation>Karmin</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranż</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fiolet</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Siny</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Zieleń</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation>Dźwięki:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Dźwięki</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation>Możliwe ruchy:</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation>Możliwe ruchy</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation>Numery dołków:</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation>Numery dołków</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opcje</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation>Kolor pionków:</translation>
    </message>
    <message>
        <source>On</source>
        <translation>tak</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation>Zmień imię gracza</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation>Wybierz pozycję startową</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation>O grze</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Wróć</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>nie</translation>
    </message>
</context>
<context>
    <name>trelk::YesNoBox</name>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
