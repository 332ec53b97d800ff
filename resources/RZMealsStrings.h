#pragma once
// The ids of the plug-in's string table (9001 to 9087).
inline constexpr unsigned kStrSaveMenuAs = 9084;  // "Enregistrer menu sous"

// The labels of the cost analysis (each ends with a tab and "Alt+Z").
inline constexpr unsigned kStrCostAnalysis = 9056;         // "Analyser le coût..."
inline constexpr unsigned kStrCostOfMenu = 9057;           // "... par menu..."
inline constexpr unsigned kStrCostOfPlan = 9058;           // "... par organisation des repas..."
inline constexpr unsigned kStrCostOfDays = 9059;           // "... par organisation quotidienne..."
// The labels of the nutrition analysis (each ends with a tab and "Ctrl+J").
inline constexpr unsigned kStrNutritionAnalysis = 9065;    // "Analyse nutritionnelle..."
inline constexpr unsigned kStrNutritionOfMenu = 9066;      // "... par menu..."
inline constexpr unsigned kStrNutritionOfDays = 9067;      // "... par jour..."
inline constexpr unsigned kStrNutritionOfPlan = 9068;      // "... par organisation des repas..."
