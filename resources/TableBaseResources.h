#pragma once
// The resources of the editable tables' shared commands: the texts of the line analysis
// (9060 to 9062), the context menus of the menu table (9112) and of the meal-plan table
// (9113), whose first pop-up is the row menu, and the pictures 10600 to 10617 of the kind
// column.
class RZResourceModule;

// The line-analysis command over a line that is neither an ingredient nor a recipe.
inline constexpr unsigned kStrAnalyzeLine = 9060;
// Over a recipe line.
inline constexpr unsigned kStrAnalyzeRecipe = 9061;
// Over an ingredient line.
inline constexpr unsigned kStrAnalyzeIngredient = 9062;

// Context menus.
inline constexpr unsigned kMenuTableContextMenu = 9112;
inline constexpr unsigned kPlanTableContextMenu = 9113;

void AddTableBaseResources(RZResourceModule& module);
// The pictures alone (TableBaseIcons.cpp, drawn by make_table_icons.py).
void AddTableBaseIcons(RZResourceModule& module);
