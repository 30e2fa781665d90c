/*
 * Computes the column totals of a document list and the margin text of a row. UstawSumyWTrybie
 * decides whether totals are on, SumujKolumny fills the caller's array of totals from chosen rows,
 * and TekstSumy turns an entry of that array into text. They share SumyWlaczone, so the mode must
 * be set before summing.
 */
#include "documents/DmQORListaDokumentowBase.h"

#include "config/DmQORWDWykazy.h"
#include "framework/Liczby.h"
#include "framework/QORMarza.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MacSetOfCoords.h"
#include "platform/korvel/MacSetOfIntegers.h"

using namespace Qt::StringLiterals;

void TDmQORListaDokumentowBase::PominKolumnyOsobIKont()
{
    // The sort rules use the same numbers: 1 is Autor, 26 and 27 the cash desk, 28 the
    // contractor's name, 69 to 72 the bank account. Renumbering a column means changing both
    // places.
    for (int n : {1, 26, 27, 28, 29, 30, 52, 54, 55, 57, 58, 59, 60, 61, 68, 69, 70, 71, 72})
        KolumnyZapytania.reset(n);
}

void TDmQORListaDokumentowBase::UstawSumyWTrybie(int tryb)
{
    // Zero stands for a mode without totals and keeps the parameter from being read at all.
    int parametr = 0;
    if (tryb == TrybWyboruJednego)
        parametr = 555;
    else if (tryb >= TrybWyboruWielu && tryb <= TrybZaznaczaniaZablokowany)
        parametr = 556;
    SumyWlaczone =
        parametr != 0 && Wykazy != nullptr && Wykazy->PodajParametr(parametr, true)->GetAsInteger() != 0;
}

// Adds up the columns named in sekcje. A null klucze or pozycje sets no limit, an empty one
// selects no rows, and with both given a row must be in both. Returns true if at least one row was
// counted. The list is left on the last row visited.
bool TDmQORListaDokumentowBase::SumujKolumny(const QStringList& sekcje, const TMacSetOfCoords* klucze,
                                             const TMacSetOfIntegers* pozycje, TSumaKolumny* sumy, int ile,
                                             const std::function<void()>& przygotuj)
{
    // Cleared before the early returns, so a refused call leaves zeros and not the previous
    // totals.
    for (int k = 0; k < ile; ++k)
        sumy[k].Suma = Currency();
    if (!SumyWlaczone || sekcje.isEmpty() || !Query->GetActive())
        return false;
    if ((pozycje != nullptr && pozycje->GetCount() == 0) || (klucze != nullptr && klucze->GetCount() == 0))
        return false;
    bool byly = false;
    try {
        if (przygotuj)
            przygotuj();
        std::vector<std::pair<TSumaKolumny*, TMField*>> kolumny;
        for (int k = 0; k < ile; ++k) {
            const QString nazwa = QLatin1String(sumy[k].Nazwa);
            if (!sekcje.contains(nazwa, Qt::CaseInsensitive))
                continue;
            // Fields are looked up once, after przygotuj has run; a column the query lacks keeps
            // its zero.
            if (TMField* pole = Query->FindField(nazwa))
                kolumny.emplace_back(&sumy[k], pole);
        }
        const int n = PodajIlosc();
        for (int i = 0; i < n; ++i) {
            if (pozycje != nullptr && !pozycje->Contains(i))
                continue;
            // The key and the fields belong to the current row, so the move must come before both
            // are read.
            UstawPozycje(i);
            if (klucze != nullptr) {
                int sklepId = -1;
                int id = -1;
                if (!PodajKlucz(sklepId, id) || !klucze->Contains(sklepId, id))
                    continue;
            }
            byly = true;
            for (const auto& [suma, pole] : kolumny) {
                const Currency x = PobierzKwoteZPola(*pole, 2);
                // Odejmowana columns are subtracted: rows of 10.00 and 4.50 give -14.50.
                suma->Suma = (suma->Odejmowana ? suma->Suma - x : suma->Suma + x).Round(2);
            }
        }
    } catch (...) {
        // A failure switches totals off, so later calls return at once until UstawSumyWTrybie
        // turns them on again.
        SumyWlaczone = false;
        throw;
    }
    return byly;
}

// True means that the column is one of the totals, even if tekst stays empty because the amount is
// withheld, the query is closed or the text is not for display.
bool TDmQORListaDokumentowBase::TekstSumy(QString& tekst, const QString& kolumna, bool wyswietlanie,
                                          const TSumaKolumny* sumy, int ile)
{
    tekst.clear();
    if (!SumyWlaczone)
        return false;
    for (int k = 0; k < ile; ++k) {
        const QString nazwa = QLatin1String(sumy[k].Nazwa);
        if (nazwa.compare(kolumna.trimmed(), Qt::CaseInsensitive) != 0)
            continue;
        // A total would give away the amounts the column's cells withhold.
        if (CzyKwotaUkryta(nazwa))
            return true;
        if (wyswietlanie && Query->GetActive())
            tekst = FormatujKwote(true, sumy[k].Suma);
        return true;
    }
    return false;
}

// The field's own value is not used: the percentage is worked out from two prices of the row.
// Parameter 207 picks the gross or net pair, parameter 1 markup or margin; a price missing from
// the query counts as zero.
void TDmQORListaDokumentowBase::QueryFieldsMarzaProcGetText(TMField&, QString& tekst, bool)
{
    auto wartosc = [this](const QString& nazwa) {
        const TMField* pole = Query->FindField(nazwa);
        return pole != nullptr ? PobierzKwoteZPola(*pole, 4) : Currency();
    };
    const bool brutto = Wykazy->PodajParametr(207, true)->GetAsInteger() != 0;
    TQORMarza marza(Wykazy->PodajParametr(1, true)->GetAsInteger() != 0 ? TQORMarza::FormaNarzut
                                                                        : TQORMarza::FormaMarza);
    marza.WyliczZCen(nullptr, wartosc(brutto ? u"BruttoMP"_s : u"NettoMP"_s),
                     wartosc(brutto ? u"BruttoRabMP"_s : u"NettoRabMP"_s));
    tekst = marza.FormatujDwaMiejsca();
}
