#pragma once
// The host's tags: kinds of objects and selections, and the properties of its documents.
#include "host/rtc/RTCTag.h"

// Kinds of documents and objects.
inline constexpr RTCTag kMenuTag = RTCMakeTag("Menu");
inline constexpr RTCTag kMealplanTag = RTCMakeTag("MPln");
inline constexpr RTCTag kCalendarTag = RTCMakeTag("Cal ");
inline constexpr RTCTag kDayplan = RTCMakeTag("DayP");
inline constexpr RTCTag kMenuItem = RTCMakeTag("MItm");
inline constexpr RTCTag kRecipe = RTCMakeTag("Recp");
inline constexpr RTCTag kIngrList = RTCMakeTag("IngL");
inline constexpr RTCTag kIngrItem = RTCMakeTag("Ingr");
inline constexpr RTCTag kRecipeIngredient = RTCMakeTag("RIng");

// Kinds of selections.
inline constexpr RTCTag kMenuSel = RTCMakeTag("MSel");
inline constexpr RTCTag kMenuItemSel = RTCMakeTag("ISel");
inline constexpr RTCTag kDayplanSel = RTCMakeTag("DSel");
inline constexpr RTCTag kMealplanSel = RTCMakeTag("PSel");
inline constexpr RTCTag kCookbookSel = RTCMakeTag("CSel");
inline constexpr RTCTag kAppendixRecipes = RTCMakeTag("ApxR");
// The kind of a selection of objects that no other kind names.
inline constexpr RTCTag kNoRefTag = RTCMakeTag("NRef");

// Properties of documents.
inline constexpr RTCTag kTitleTag = RTCMakeTag("titl");
inline constexpr RTCTag kNotesTag = RTCMakeTag("note");
inline constexpr RTCTag kServingsTag = RTCMakeTag("serv");
inline constexpr RTCTag kCourseTag = RTCMakeTag("crse");
inline constexpr RTCTag kCourseNameTag = RTCMakeTag("crsn");
inline constexpr RTCTag kTimeTag = RTCMakeTag("time");
inline constexpr RTCTag kImageTag = RTCMakeTag("imag");
inline constexpr RTCTag kVideoLinkTag = RTCMakeTag("vido");
inline constexpr RTCTag kDateTag = RTCMakeTag("date");
inline constexpr RTCTag kItemTypeTag = RTCMakeTag("type");
inline constexpr RTCTag kTextTag = RTCMakeTag("text");
inline constexpr RTCTag kUnitTag = RTCMakeTag("unit");
inline constexpr RTCTag kAmountTag = RTCMakeTag("amnt");
inline constexpr RTCTag kBasisTag = RTCMakeTag("basi");
inline constexpr RTCTag kScaleToServeTag = RTCMakeTag("sc2s");
inline constexpr RTCTag kPortionDivisorTag = RTCMakeTag("pdiv");
inline constexpr RTCTag kEmbeddedRecipeTag = RTCMakeTag("erec");
inline constexpr RTCTag kIngredientLinkTag = RTCMakeTag("ilnk");
inline constexpr RTCTag kIngrDescription = RTCMakeTag("desc");
inline constexpr RTCTag kIngredientLineTag = RTCMakeTag("line");
inline constexpr RTCTag kReferenceKindTag = RTCMakeTag("rknd");
inline constexpr RTCTag kReferenceNameTag = RTCMakeTag("rnam");
inline constexpr RTCTag kReferenceAuxTag = RTCMakeTag("raux");
// Properties of recipes.
inline constexpr RTCTag kYieldTextTag = RTCMakeTag("yldt");
inline constexpr RTCTag kStepTag = RTCMakeTag("step");
inline constexpr RTCTag kPrepTimeTag = RTCMakeTag("tprp");
inline constexpr RTCTag kCookTimeTag = RTCMakeTag("tcok");
inline constexpr RTCTag kTotalTimeTag = RTCMakeTag("ttot");
inline constexpr RTCTag kImageLinkTag = RTCMakeTag("imgl");
inline constexpr RTCTag kSourceLinkTag = RTCMakeTag("srcl");
inline constexpr RTCTag kCostTag = RTCMakeTag("cost");
inline constexpr RTCTag kNutrientCaloriesTag = RTCMakeTag("nkca");
inline constexpr RTCTag kNutrientFatTag = RTCMakeTag("nfat");
inline constexpr RTCTag kNutrientSaturatedFatTag = RTCMakeTag("nsat");
inline constexpr RTCTag kNutrientCarbohydrateTag = RTCMakeTag("ncar");
inline constexpr RTCTag kNutrientSugarTag = RTCMakeTag("nsug");
inline constexpr RTCTag kNutrientFibreTag = RTCMakeTag("nfib");
inline constexpr RTCTag kNutrientProteinTag = RTCMakeTag("npro");
inline constexpr RTCTag kNutrientSodiumTag = RTCMakeTag("nsod");
// Properties of the ingredients of the ingredient list: a price for an amount of a unit.
inline constexpr RTCTag kPriceTag = RTCMakeTag("pric");
inline constexpr RTCTag kPriceAmountTag = RTCMakeTag("pamt");
inline constexpr RTCTag kPriceUnitTag = RTCMakeTag("punt");
// The flags of a reference, kept as one of its auxiliary properties.
inline constexpr RTCTag kReferenceFlagsTag = RTCMakeTag("rflg");
// A reference to an object inside a document: the document's kind, then per step down the
// tag of the entries and the child's identity among them (kChildIdTag, or the key of a
// keyed entry).
inline constexpr RTCTag kReferenceDocumentTag = RTCMakeTag("rdoc");
inline constexpr RTCTag kReferenceStepTagTag = RTCMakeTag("rstg");
inline constexpr RTCTag kReferenceStepIdTag = RTCMakeTag("rsid");
// The identity of a positional child (a menu's item, a plan's day, a day's meal) among its
// siblings: it stays with the child's data wherever the child moves.
inline constexpr RTCTag kChildIdTag = RTCMakeTag("chid");

// The ingredient link that marks a line whose nutrition link was removed.
inline constexpr int kNutritionRemoved = 0x7F00006F;
