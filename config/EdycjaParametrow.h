#pragma once

#include "platform/korvel/DateTime.h"

#include <QString>
#include <QtGlobal>
#include <initializer_list>

class TDmQORWDWykazy;
class TMCfgParam;

// Small steps the editing handlers of the configuration share.
namespace EdycjaParametrow
{
// A decimal integer, the text taken as it is (a blank around it makes it no number).
bool CzytajLiczbe(const QString& tekst, qint64& liczba);
// The same, or `domyslna` when the text is no number.
qint64 LiczbaLub(const QString& tekst, qint64 domyslna);
int Ogranicz(qint64 liczba, int min, int max);
// Every output of a decoder from one count: its text, the number, and that many days as a date.
void Wypelnij(int liczba, QString& t, int& i, double& f, double& e, TDateTime& d);
// A text of the module's translation section.
QString Tekst(const char* klucz, const char* domyslny);
// Styles of the message boxes and the answer Yes.
constexpr int Informacja = 0;
constexpr int PytanieOTak = 36;
constexpr int Ostrzezenie = 48;
constexpr int PytanieOstrzegawcze = 52;
constexpr int PytanieONie = 292;
constexpr int OstrzezenieONie = 308;
constexpr int Tak = 6;
// The integer value of a parameter by number.
int Wartosc(TDmQORWDWykazy& w, int numer);

// One fragment of a message: its text under its key (none: used as it stands) and the line ends that close it.
struct TKawalek {
    const char* Klucz;
    const char* Tekst;
    const char* Koniec = "";
};
constexpr const char* LF = "\n";
constexpr const char* CRLF = "\r\n";
constexpr const char* LFLF = "\n\n";
constexpr const char* CRLFCRLF = "\r\n\r\n";
// The fragments joined in order.
QString Komunikat(std::initializer_list<TKawalek> kawalki);
// Stores the index when it names an item of the parameter's drop list.
void ZapiszIndeks(TMCfgParam& p, int indeks);
// Stores the value once more as it reads, so that the stored text lies within the decoder's range.
void Normalizuj(TMCfgParam& p);
} // namespace EdycjaParametrow
