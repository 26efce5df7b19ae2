#pragma once
// ReportTables: the report's data as CSV, one line per level of a run and one per progress row,
// for a designer's own spreadsheet.
#include <nlohmann/json_fwd.hpp>

#include <string>

std::string LevelsCsv(const nlohmann::json& runs);
std::string RowsCsv(const nlohmann::json& runs);
