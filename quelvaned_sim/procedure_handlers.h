/*
 * Declares one registration function for each area of procedures, and a single entry point that
 * runs them all on the same table and context. The areas share no state here beyond those two
 * arguments.
 */
#pragma once

class ProcedureTable;
struct SimContext;

// Each area of the catalogue adds its procedures to the table.
void registerServiceProcedures(ProcedureTable &table, SimContext &ctx);
void registerSessionProcedures(ProcedureTable &table, SimContext &ctx);
void registerRouteProcedures(ProcedureTable &table, SimContext &ctx);
void registerFeatureProcedures(ProcedureTable &table, SimContext &ctx);
void registerFilterProcedures(ProcedureTable &table, SimContext &ctx);
void registerLogProcedures(ProcedureTable &table, SimContext &ctx);
void registerWebUserProcedures(ProcedureTable &table, SimContext &ctx);
void registerUnsentProcedures(ProcedureTable &table, SimContext &ctx);

// ProcedureTable::add overwrites, so if two areas registered the same procedure name, the one
// called later here would win.
inline void registerAllProcedures(ProcedureTable &table, SimContext &ctx)
{
    registerServiceProcedures(table, ctx);
    registerSessionProcedures(table, ctx);
    registerRouteProcedures(table, ctx);
    registerFeatureProcedures(table, ctx);
    registerFilterProcedures(table, ctx);
    registerLogProcedures(table, ctx);
    registerWebUserProcedures(table, ctx);
    registerUnsentProcedures(table, ctx);
}
