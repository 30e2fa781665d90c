#include "documents/QORParagonyDoFaktury.h"

#include "config/DmQORWDWykazy.h"
#include "documents/DmQORDokument.h"
#include "documents/RegulyTypowDokumentu.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/dtTools.h"
#include "platform/qordb/QORBazaDanych.h"

using namespace Qt::StringLiterals;

namespace QORParagonyDoFaktury_detail
{

constexpr int FakturaDoParagonow = 36;
// The receipt's text that holds the buyer's tax id.
constexpr int ZnaczenieNIP = 120;

bool Parametr(TDmQORDokument& dokument, int numer)
{
    TDmQORWDWykazy* wykazy = dokument.PodajWykazy();
    return wykazy != nullptr && wykazy->PodajParametr(numer, true)->GetAsInteger() != 0;
}

QString Data(TDateTime data)
{
    return TdtTools::ToDBField(data, TdtTools::dtfDBDate);
}

// Receipts up to the end of the invoice's day: a receipt of that day keeps its time, the invoice's date
// may have one too.
QString DoKoncaDnia(const QString& alias, TDateTime data)
{
    return u"and   "_s + alias + u"Data < "_s + Data(TDateTime(data.Date().Value() + 1)) + u"\r\n"_s;
}

} // namespace QORParagonyDoFaktury_detail

using namespace QORParagonyDoFaktury_detail;

TDateTime TQORParagonyDoFaktury::PodajDateOd() const
{
    if (Dokument == nullptr || Dokument->PodajTypDok() != FakturaDoParagonow)
        return TDateTime::Null();
    const bool zNIP = Dokument->PodajOpcja1Do4() == 3;
    if (zNIP && !Parametr(*Dokument, 332))
        return PodajNajwczesniejszaDateParagonuDoFaktury(Dokument->PodajDate());
    if (Parametr(*Dokument, 278) || zNIP)
        return Dokument->PodajDate() - 90;
    return TDateTime::Null();
}

QString TQORParagonyDoFaktury::PodajWarunek(bool sklepowe) const
{
    if (Dokument == nullptr || Dokument->PodajTypDok() != FakturaDoParagonow)
        return {};
    const QString p = sklepowe ? u"SD."_s : u"D."_s;
    const QString z = QString::number(ZnaczenieNIP);
    // The payer is stored only when it is not the contractor.
    int platnik = Dokument->PodajPlatnikId();
    if (platnik < 0)
        platnik = Dokument->PodajKontrId();
    const QString zrodlo =
        sklepowe ? u" from SklepTekstDok STD where STD.SklepDokId = SD.SklepDokId and "
                   "STD.SklepId = SD.SklepId and STD.Znaczenie = "_s +
                       z + u")"_s
                 : u" from TekstDok TD where TD.DokId = D.DokId and TD.Znaczenie = "_s + z + u")"_s;
    const QString tekst = sklepowe ? u"STD.Tekst"_s : u"TD.Tekst"_s;
    // The receipt's tax id is the payer's when their digits are (TQORPorownanieNIP::CzyTeSameCyfry), as the
    // check of each chosen receipt holds them.
    const QString nipPlatnika =
        u"(select top 1 SetNumberOnly("_s + tekst + u") "_s + zrodlo +
        u" = (select top 1 SetNumberOnly(K.NIP)  from Kontrahent K where K.KontrId = "_s +
        QString::number(platnik) + u") "_s;

    QString sql;
    const TDateTime od = PodajDateOd();
    if (od.Value() >= 0.1)
        sql += u"and   "_s + p + u"Data >= "_s + Data(od) + u"\r\n"_s;
    if (Dokument->PodajOpcja1Do4() == 3) {
        sql += DoKoncaDnia(p, Dokument->PodajDate());
        sql += (sklepowe ? u"and   ( ( "_s : u"and ( ( "_s) + nipPlatnika;
        // Receipts from before 2020 needed no tax id; an invoice of early 2020 may still cover them.
        if (Dokument->PodajDate().Date().Value() <= TDateTime::EncodeDate(2020, 1, 15).Value())
            sql += u" ) or (   "_s + p + u"Data < "_s + Data(TDateTime::EncodeDate(2020, 1, 1)) +
                   u"   and   not exists (select top 1 "_s + tekst + zrodlo + u" "_s;
        sql += u" ) ) "_s;
    } else {
        sql += u"and ( not exists (select top 1 "_s + tekst + zrodlo + u"   or "_s + nipPlatnika + u" ) "_s;
    }
    return TQORBazaDanych::ZamienTopNaLimit(sql);
}

TDateTime TQORZakresParagonowDoFaktury::PodajDateOd() const
{
    if (Dokument == nullptr || Dokument->PodajTypDok() != FakturaDoParagonow ||
        Dokument->PodajOpcja1Do4() != 3)
        return TDateTime::Null();
    return PodajNajwczesniejszaDateParagonuDoFaktury(Dokument->PodajDate());
}

QString TQORZakresParagonowDoFaktury::PodajWarunek(bool sklepowe) const
{
    if (Dokument == nullptr || Dokument->PodajTypDok() != FakturaDoParagonow ||
        Dokument->PodajOpcja1Do4() != 3)
        return {};
    const QString p = sklepowe ? u"SD."_s : u"D."_s;
    return u"and   "_s + p + u"Data >= "_s + Data(PodajDateOd()) + u"\r\n"_s +
           DoKoncaDnia(p, Dokument->PodajDate());
}
