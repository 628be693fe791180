<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>customver</name>
    <message><source>iscustomver-no</source><translation>iscustomver-yes</translation></message>
    <message><source>Custom Lodestrap Build</source><translation>Alpha Builder</translation></message>
    <message><source>Distro Name 1</source><translation>Alpha Linux</translation></message>
    <message><source>Distro Name 3</source><translation>Gamma Linux</translation></message>
    <message><source>default-distro1version-1.0</source><translation>1.1 Live</translation></message>
    <message><source>distro1version-1.0</source><translation>1.0</translation></message>
    <message><source>someotherversion1-1</source><translation>1.1</translation></message>
    <message><source>someotherversion1-1_Live</source><translation>1.1 Live</translation></message>
    <message><source>someotherversion1-1_x64</source><translation>1.1 someotherversion still</translation></message>
    <message><source>distro3version-1.0</source><translation>3.0</translation></message>
</context>
</TS>
