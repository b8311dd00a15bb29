#include "teacher/users/export.h"

#include "teacher/users/flexgrid.h"

void ExportToExcel(FlexGrid& grid)
{
    (void)grid;
}
