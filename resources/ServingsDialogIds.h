#pragma once
// The numbers of the servings, ingredient-quantity and course dialogs: their templates,
// their controls and the strings they show.

// Dialog templates.
inline constexpr unsigned kIngrQuantityDialog = 9108;
inline constexpr unsigned kCustomServingsDialog = 9109;
inline constexpr unsigned kChooseCourseDialog = 9112;
inline constexpr unsigned kSetServingsDialog = 9117;

// SetServings (9117).
inline constexpr unsigned kSetServingsLabel = 9278;
inline constexpr unsigned kSetServingsField = 9279;
inline constexpr unsigned kSetServingsReplace = 9280;

// CustomServings (9109).
inline constexpr unsigned kCustomPlanned = 9250;
inline constexpr unsigned kCustomIntro = 9251;
inline constexpr unsigned kCustomScaleHeading = 9252;
inline constexpr unsigned kCustomItem = 9253;
inline constexpr unsigned kCustomScaleLabel = 9254;
inline constexpr unsigned kCustomScaleField = 9255;
inline constexpr unsigned kCustomOriginalLabel = 9256;
inline constexpr unsigned kCustomOriginalServings = 9258;
inline constexpr unsigned kCustomPortionsHeading = 9259;
inline constexpr unsigned kCustomPortionsIntro = 9260;
inline constexpr unsigned kCustomRecipeFor = 9261;
inline constexpr unsigned kCustomNote = 9262;
inline constexpr unsigned kCustomPortionsField = 9263;
inline constexpr unsigned kCustomPortionsUnit = 9264;
inline constexpr unsigned kCustomRedefine = 9277;

// IngrQuantity (9108).
inline constexpr unsigned kIngrText = 9243;
inline constexpr unsigned kIngrPerServing = 9244;
inline constexpr unsigned kIngrPerMenu = 9245;
inline constexpr unsigned kIngrAmount = 9246;
inline constexpr unsigned kIngrUnit = 9247;
inline constexpr unsigned kIngrAmountLabel = 9248;
inline constexpr unsigned kIngrUnitLabel = 9249;
inline constexpr unsigned kIngrNote = 9527;

// ChooseCourseDialog (9112).
inline constexpr unsigned kCourseList = 9268;
inline constexpr unsigned kCourseMessage = 9269;

// Strings.
inline constexpr unsigned kStrCourseNames = 9012;      // "Inconnu, Petit déjeuner, ..."
inline constexpr unsigned kStrPlannedServings = 9014;  // "Nombre de couverts prévus :"
inline constexpr unsigned kStrCustomIntro = 9015;
inline constexpr unsigned kStrScaleHeading = 9016;     // "Changement des quantités"
inline constexpr unsigned kStrCustomItem = 9017;       // "Elément :   %s"
inline constexpr unsigned kStrScaleLabel = 9018;       // "Changer les quantités pour :"
inline constexpr unsigned kStrOriginalServings = 9019; // "Nombre de couverts à l'origine :"
inline constexpr unsigned kStrPortionsHeading = 9020;  // "Portions :"
inline constexpr unsigned kStrPortionsIntro = 9021;
inline constexpr unsigned kStrRecipeFor = 9022;        // "Recette pour"
inline constexpr unsigned kStrPortionsUnit = 9023;     // "portions."
