#pragma once

#include <functional>

class TDmQOREDI;

// The save dialog of an export ("EKSPORT EDI: podaj nazwę dla nowego pliku"): it edits the module's
// `NazwaPlikuDocelowego` in `KatalogPlikuDocelowego` with `FiltrPlikuDocelowego`; false when cancelled. The
// window library registers it; without one the converter's proposed name stands.
using TOknoZapisuEDI = std::function<bool(TDmQOREDI&)>;
TOknoZapisuEDI UstawOknoZapisuEDI(TOknoZapisuEDI okno);
bool WybierzPlikZapisuEDI(TDmQOREDI& edi);
