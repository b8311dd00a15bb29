// Reusable controls shared by several experiments live in this folder.
namespace lumidex_controls {}
