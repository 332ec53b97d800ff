#pragma once
// The one date formatter of the framework, in French, for dates read as universal time.
//
// Conversions: %a %A weekday ("lun.", "lundi"), %b %B month ("janv.", "janvier"), %d day
// (01-31), %m month (01-12), %y %Y year (two digits, all digits), %H (00-23), %I (01-12),
// %M, %S, %p ("AM"/"PM"), %j day of the year (001-366), %w weekday (0 = Sunday), %x short
// date "03/01/2026", %X time "07:05:09", %c "03/01/2026 07:05:09", %% a '%'.
// The flag '#' drops leading zeros of numbers ("%#d" gives "3"), and makes %x the long
// date "lundi 3 janvier 2026" and %c the long date with the time. Anything else is copied.
//
// Abbreviations: months janv. févr. mars avr. mai juin juil. août sept. oct. nov. déc.;
// days dim. lun. mar. mer. jeu. ven. sam. Names are in lower case, as French writes them.
#include <string>

// `format` may be null (empty result).
std::string RZFormatDate(long seconds, const char* format);

// Month 1 to 12 and weekday 0 (Sunday) to 6; an index out of range gives "".
std::string RZMonthName(int month, bool abbreviated);
std::string RZWeekdayName(int weekday, bool abbreviated);
