<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<!-- Qt's own words that Qt's Chinese catalogue (qtbase_zh_CN) lacks and that
     the program's windows show. Only Qt's words: none of the program's own
     texts goes through this catalogue. -->
<TS version="2.1" language="zh_CN">
<context>
    <!-- The type column of the file dialogs (the export's save dialog). -->
    <name>QAbstractFileIconProvider</name>
    <message>
        <source>Folder</source>
        <comment>All other platforms</comment>
        <translation>文件夹</translation>
    </message>
</context>
</TS>
