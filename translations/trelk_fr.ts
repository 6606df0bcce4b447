<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr" sourcelanguage="en">
<context>
    <name>Main</name>
    <message>
        <source>Peg %1 to hole %2</source>
        <translation>Pion&#xa0;%1 au trou&#xa0;%2</translation>
    </message>
    <message>
        <source>Move undone</source>
        <translation>Coup annulé</translation>
    </message>
    <message>
        <source>Ready...</source>
        <translation>À vos marques…</translation>
    </message>
    <message>
        <source>Set...</source>
        <translation>Prêts…</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>Partez&#xa0;!</translation>
    </message>
</context>
<context>
    <name>trelk::About</name>
    <message>
        <source>About Trelk</source>
        <translation>À propos de Trelk</translation>
    </message>
    <message>
        <source>Back to options</source>
        <translation>Retour aux options</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Jump peg over peg until one is left,
and beat the clock while you’re at it.</source>
        <translation>Sautez pion par-dessus pion jusqu’au dernier,
et battez la montre au passage.</translation>
    </message>
    <message>
        <source>click to go back</source>
        <translation>cliquez pour revenir</translation>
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
        <translation>trelk&#xa0;: les réglages, les records et les coups ne seront pas enregistrés&#xa0;: impossible d’écrire dans %1</translation>
    </message>
    <message>
        <source> nor in </source>
        <translation> ni dans </translation>
    </message>
    <message>
        <source>trelk: %1: %2</source>
        <translation>trelk&#xa0;: %1&#xa0;: %2</translation>
    </message>
    <message>
        <source>the name will not be saved</source>
        <translation>le nom ne sera pas enregistré</translation>
    </message>
    <message>
        <source>the best times were not cleared</source>
        <translation>les records n’ont pas été effacés</translation>
    </message>
    <message>
        <source>the settings will not be saved</source>
        <translation>les réglages ne seront pas enregistrés</translation>
    </message>
    <message>
        <source>the best time will not be saved</source>
        <translation>le record ne sera pas enregistré</translation>
    </message>
    <message>
        <source>another user owns it or may write in it</source>
        <translation>un autre utilisateur en est propriétaire ou peut y écrire</translation>
    </message>
</context>
<context>
    <name>trelk::BoardMenu</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Undo last move</source>
        <translation>Annuler le dernier coup</translation>
    </message>
    <message>
        <source>Restart</source>
        <translation>Recommencer</translation>
    </message>
    <message>
        <source>Best times</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
</context>
<context>
    <name>trelk::Busted</name>
    <message>
        <source>Restart?</source>
        <translation>Recommencer&#xa0;?</translation>
    </message>
    <message>
        <source>You can&apos;t really do much more from here...restart?</source>
        <translation>Plus grand-chose à faire ici… Recommencer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>trelk::Help</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help text</source>
        <translation>Texte de l’aide</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>trelk::Hiscore</name>
    <message>
        <source>Best Times</source>
        <translation>Records</translation>
    </message>
    <message>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>%1 with %2 on %3</source>
        <translation>%1 en %2 le %3</translation>
    </message>
</context>
<context>
    <name>trelk::Main</name>
    <message>
        <source>Moves</source>
        <translation>Coups</translation>
    </message>
    <message>
        <source>undo last move</source>
        <translation>annuler le coup</translation>
    </message>
    <message>
        <source>restart</source>
        <translation>rejouer</translation>
    </message>
    <message>
        <source>best times</source>
        <translation>records</translation>
    </message>
    <message>
        <source>options</source>
        <translation>options</translation>
    </message>
    <message>
        <source>help</source>
        <translation>aide</translation>
    </message>
    <message>
        <source>exit</source>
        <translation>fin</translation>
    </message>
    <message>
        <source>Minimize</source>
        <translation>Réduire</translation>
    </message>
    <message>
        <source>Peg %1</source>
        <translation>Pion&#xa0;%1</translation>
    </message>
    <message>
        <source>Hole %1</source>
        <translation>Trou&#xa0;%1</translation>
    </message>
    <message>
        <source>selected</source>
        <translation>sélectionné</translation>
    </message>
    <message>
        <source>can be jumped into</source>
        <translation>destination possible</translation>
    </message>
</context>
<context>
    <name>trelk::Menu</name>
    <message>
        <source>Choose your starting position</source>
        <translation>Choisissez votre trou de départ</translation>
    </message>
    <message>
        <source>Start with hole %1 empty</source>
        <translation>Commencer avec le trou&#xa0;%1 vide</translation>
    </message>
    <message>
        <source>Choose your
starting position</source>
        <translation>Choisissez votre
trou de départ</translation>
    </message>
</context>
<context>
    <name>trelk::Message</name>
    <message>
        <source>Quit?</source>
        <translation>Quitter&#xa0;?</translation>
    </message>
</context>
<context>
    <name>trelk::Nameme</name>
    <message>
        <source>Your name</source>
        <translation>Votre nom</translation>
    </message>
    <message>
        <source>Your name...</source>
        <translation>Votre nom…</translation>
    </message>
    <message>
        <source>and hit enter.</source>
        <translation>puis Entrée.</translation>
    </message>
    <message>
        <source>Up to %1 characters</source>
        <translation>%1 caractères au plus</translation>
    </message>
</context>
<context>
    <name>trelk::Newstart</name>
    <message>
        <source>This will reset your current game.

Continue?</source>
        <translation>La partie en cours sera perdue.

Continuer&#xa0;?</translation>
    </message>
</context>
<context>
    <name>trelk::Nohelp</name>
    <message>
        <source>Couldn&apos;t seem to locate the help file...</source>
        <translation>Impossible de trouver le fichier d’aide…</translation>
    </message>
    <message>
        <source>The file %1 was not found. It should be located
in the same directory as the game. Contact us at
%2 if you can&apos;t find it on your machine.</source>
        <translation>Le fichier %1 est introuvable. Il doit se trouver
dans le même dossier que le jeu. Écrivez-nous à
%2 s’il manque sur votre ordinateur.</translation>
    </message>
    <message>
        <source>The help file is too large...</source>
        <translation>Le fichier d’aide est trop volumineux…</translation>
    </message>
    <message>
        <source>The file %1 is too large to be shown. It should be
the one that came with the game. Contact us at
%2 if you need a fresh copy.</source>
        <translation>Le fichier %1 est trop volumineux pour être affiché.
Ce devrait être celui fourni avec le jeu. Écrivez-nous à
%2 pour en obtenir une nouvelle copie.</translation>
    </message>
</context>
<context>
    <name>trelk::Nowin</name>
    <message>
        <source>Hint</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>No win from here. Undo or restart.</source>
        <translation>Plus aucune victoire possible. Annulez un coup ou recommencez.</translation>
    </message>
</context>
<context>
    <name>trelk::Options</name>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Green</source>
        <translation>Vert</translation>
    </message>
    <message>
        <source>Sounds are</source>
        <translation>Sons&#xa0;:</translation>
    </message>
    <message>
        <source>Sounds</source>
        <translation>Sons</translation>
    </message>
    <message>
        <source>Legal Move Indicators are</source>
        <translation>Repères de saut&#xa0;:</translation>
    </message>
    <message>
        <source>Legal Move Indicators</source>
        <translation>Repères de saut</translation>
    </message>
    <message>
        <source>Peg Identifiers are</source>
        <translation>Numéros&#xa0;:</translation>
    </message>
    <message>
        <source>Peg Identifiers</source>
        <translation>Numéros</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Change peg color...</source>
        <translation>Couleur des pions…</translation>
    </message>
    <message>
        <source>On</source>
        <translation>oui</translation>
    </message>
    <message>
        <source>Change player name</source>
        <translation>Changer de nom</translation>
    </message>
    <message>
        <source>Choose new start position</source>
        <translation>Choisir le trou de départ</translation>
    </message>
    <message>
        <source>About Trelk</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>non</translation>
    </message>
</context>
<context>
    <name>trelk::YesNoBox</name>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
</TS>
