#pragma once
// The host's verbs: what a service or a view does with an object.
inline constexpr const char* vOpen = "open";
inline constexpr const char* vAddMeals = "addMeals";
inline constexpr const char* vAddSList = "addShoppingList";
inline constexpr const char* vAddFave = "addFavourites";
inline constexpr const char* vCostAnalysis = "costAnalysis";
inline constexpr const char* vNutritionAnalysis = "nutritionAnalysis";
inline constexpr const char* vExport = "export";
inline constexpr const char* vPublish = "publish";
inline constexpr const char* vPublishModal = "publishModal";
inline constexpr const char* vPageDesign = "pageDesign";
