#pragma once
// Copies a report grid into a one-sheet workbook and shows it for printing.
class FlexGrid;

void ExportToExcel(FlexGrid& grid);
