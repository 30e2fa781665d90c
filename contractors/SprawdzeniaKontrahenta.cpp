/*
 * Writes the outcome of register checks held on the contractor record to the change log, and reads
 * one yes-or-no description straight from the database. Three independent flags each open one log
 * entry, made of a description, a result marker and the NIP, with the check's error text as the
 * last argument. The flags are read but not reset here.
 */
#include "contractors/SprawdzeniaKontrahenta.h"

#include "config/DmQORWDWykazy.h"
#include "contractors/DmQORKontrahent.h"
#include "platform/korvel/KMQuery.h"
#include "platform/korvel/MField.h"
#include "platform/korvel/MParam.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace SprawdzeniaKontrahenta_detail
{

const QString Blad = u"/BŁĄD/"_s;

// The marker of a result, or the error marker when the check left an error text or the result is unknown.
QString Znacznik(const QString& bladSprawdzenia, int wynik, std::initializer_list<const char16_t*> znaczniki)
{
    // The result is a position in the marker list, so the range test must come before the
    // unchecked access below. With three markers 2 gives the third and 3 gives the error marker;
    // an error text wins even over a valid result.
    if (!bladSprawdzenia.trimmed().isEmpty() || wynik < 0 || wynik >= int(znaczniki.size()))
        return Blad;
    return QString::fromUtf16(znaczniki.begin()[wynik]);
}

} // namespace SprawdzeniaKontrahenta_detail

void TRejestracjaSprawdzen::RejestrujSprawdzenia(TDmQORKontrahent& k, int id)
{
    namespace d = SprawdzeniaKontrahenta_detail;
    const TQORBazaDanych& baza = *k.PodajBazeDanych();
    const QString nip = k.PodajNIP();
    if (k.RejestrujStatusVat) {
        const QString znacznik =
            d::Znacznik(k.BladStatusuVat, k.PodajStatusPodatnikaVat(), {u"/NIE/", u"/TAK/", u"/ZWOLNIONY/"});
        baza.RejestrujZmiane(317, k.PodajOpis(133) + znacznik + nip, TDmQORKontrahent::TabelaZmian, id, -1,
                             k.BladStatusuVat);
    }
    if (k.RejestrujStatusVatUE) {
        // Only 0 or 1 can come out, so here the error marker depends on the error text alone.
        const int czynny = k.CzyCzynnyPodatnikUE() ? 1 : 0;
        const QString znacznik = d::Znacznik(k.BladStatusuVatUE, czynny, {u"/NIE/", u"/TAK/"});
        baza.RejestrujZmiane(318, k.PodajOpis(134) + znacznik + nip, TDmQORKontrahent::TabelaZmian, id, -1,
                             k.BladStatusuVatUE);
    }
    if (k.RejestrujImportZRejestrow) {
        const QString znacznik = d::Znacznik(k.BladImportuZRejestrow, k.WynikImportuZRejestrow, {u"/NIE/", u"/TAK/"});
        baza.RejestrujZmiane(319, k.PodajOpis(133) + znacznik + nip, TDmQORKontrahent::TabelaZmian, id, -1,
                             k.BladImportuZRejestrow);
    }
}

bool CzyKontrahentPodmiotemPowiazanym(TDmQORWDWykazy* wykazy, int kontrId)
{
    TKMQuery q;
    wykazy->Baza->PowiazQuery(q);
    q.SetSQL(u"select Tekst from KontrOpis where Znaczenie = 145 and KontrId = :KontrId limit 1"_s);
    q.ParamByName(u"KontrId"_s).SetAsInteger(kontrId);
    q.Open();
    // A missing row means no, and so does any text other than exactly "1".
    return !q.IsEmpty() && q.FieldByName(u"Tekst"_s).GetAsString() == u"1"_s;
}
