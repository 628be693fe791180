<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>lodestrap</name>
    <message>
        <source>The specified kernel file %1 does not exist.</source>
        <translation>Le fichier noyau indiqué, %1, n&apos;existe pas.</translation>
    </message>
</context>
</TS>
