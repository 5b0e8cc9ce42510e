<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="en">
<context>
    <name></name>
    <message id="status.connected">
        <source>Connected</source>
        <translation>Connesso</translation>
    </message>
    <message id="app.plan_plan">
        <source>Plan: {plan}</source>
        <translation>Piano: {plan}</translation>
    </message>
</context>
</TS>
