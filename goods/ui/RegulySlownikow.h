#pragma once

class TDmQORWDWykazy;

// The configuration's answers that the goods dictionaries' windows share.
namespace RegulySlownikow
{
// The outside head-office system manages the goods: counts only while exchange with it is on.
bool CzyTowaryZCentrali(TDmQORWDWykazy* wykazy);
// A shop's head office imposes its units of measure; read from the head-office commands of a shop only.
bool CzyJednostkiNarzucone(TDmQORWDWykazy* wykazy);
// The logged-in user of the configuration's connection holds the right.
bool MaPrawo(TDmQORWDWykazy* wykazy, int prawo);
// A configuration switch by number is on (its integer is not 0).
bool CzyParametrWlaczony(TDmQORWDWykazy* wykazy, int numer);
} // namespace RegulySlownikow
