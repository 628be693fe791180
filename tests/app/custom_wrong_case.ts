<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>customver</name>
    <message><source>iscustomver-no</source><translation>iscustomver-Yes</translation></message>
    <message><source>Distro Name 1</source><translation>Alpha Linux</translation></message>
</context>
</TS>
