<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en">
<context>
    <name>OpenSave</name>
    <message numerus="yes">
        <source>The newer save was opened and the %n change(s) made here were applied to it again; nothing was written</source>
        <translation>
            <numerusform>The newer save was opened and the change made here was applied to it again; nothing was written</numerusform>
            <numerusform>The newer save was opened and the %n changes made here were applied to it again; nothing was written</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>SaveSearch</name>
    <message numerus="yes">
        <source>no save yet, %n slot(s)</source>
        <translation>
            <numerusform>no save yet, %n slot</numerusform>
            <numerusform>no save yet, %n slots</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>newest save %1, %n slot(s)</source>
        <translation>
            <numerusform>newest save %1, %n slot</numerusform>
            <numerusform>newest save %1, %n slots</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>WriteReport</name>
    <message numerus="yes">
        <source>The game saved this slot %n minute(s) ago and may still be running: close it before writing, or its next save will undo the changes</source>
        <translation>
            <numerusform>The game saved this slot %n minute ago and may still be running: close it before writing, or its next save will undo the changes</numerusform>
            <numerusform>The game saved this slot %n minutes ago and may still be running: close it before writing, or its next save will undo the changes</numerusform>
        </translation>
    </message>
</context>
</TS>
