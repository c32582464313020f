<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>AboutDialog</name>
    <message>
        <source>About %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameForDirectorySelect</name>
    <message>
        <source>Directory selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select or confirm the parent directory that contains your TOTK save slots.
This directory is inside your emulator&apos;s directories. Click &quot;Info about 
selecting the directory&quot; for more information.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm directory
and continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info about selecting
the directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select new
directory</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select an individual
save file instead</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Find save slots automatically</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameForItemRestore</name>
    <message>
        <source>Click wobbins to restore and refill game items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click these wobbins to restore weapon
durability and health</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click these wobbins to refill arrows, rupees,
and materials. Or skip these to keep your
playthrough more authentic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable/disable the
fun-ruining option to
enter large numbers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable
fun-ruining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable
fun-ruining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save and discard options for the save data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Write changes
to save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes
and go back</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard changes and
re-open save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply the undone
changes again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameForMessages</name>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameForProgress</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FrameForSlotTable</name>
    <message>
        <source>Click &quot;Open save file from newest slot&quot; or &quot;Enable opening from older slots&quot;
The game uses slot_00 to slot_05 in an order that is random to us.
Typically, you can ignore the slot name and just &quot;Open save file from newest slot&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newness rank</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rupees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hearts of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Arrows of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rupees of %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>reading...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save slot table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open save file
from newest slot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go back to directory
selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable opening
from older slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable opening
from older slots</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups of the newest slot...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>the game</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>this app</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>file not found</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>error interpreting status code</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open save file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Backups...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OutcomeWindow</name>
    <message>
        <source>The top-up did not succeed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Top-up done.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Tip</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>save data files (progress.sav)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>all files (*.*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
