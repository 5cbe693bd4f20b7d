<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL" sourcelanguage="pl_PL">
<context>
    <name>ShowPainter</name>
    <message numerus="yes">
        <source>%n zer</source>
        <translation>
            <numerusform>%n zero</numerusform>
            <numerusform>%n zera</numerusform>
            <numerusform>%n zer</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n zer bez zmiany znaku</source>
        <translation>
            <numerusform>%n zero bez zmiany znaku</numerusform>
            <numerusform>%n zera bez zmiany znaku</numerusform>
            <numerusform>%n zer bez zmiany znaku</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n biegunów</source>
        <translation>
            <numerusform>%n biegun</numerusform>
            <numerusform>%n bieguny</numerusform>
            <numerusform>%n biegunów</numerusform>
        </translation>
    </message>
</context>
</TS>
