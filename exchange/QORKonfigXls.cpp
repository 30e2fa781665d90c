#include "exchange/QORKonfigXls.h"

#include "platform/korvel/KatalogPracy.h"

#include "config/DmQORWDWykazy.h"
#include "exchange/DmQOREksportXls.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/PlikTymczasowy.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QSettings>
#include <memory>

namespace QORKonfigXls_detail
{

const QString KluczOpenOffice = QStringLiteral("OpenOffice");

// Text values are taken only when stored as plain text: what QSettings keeps as bytes or another variant
// stands for a registry value of another kind.
bool CzytajTekst(const QSettings& s, const QString& nazwa, QString& pole)
{
    if (!s.contains(nazwa))
        return false;
    const QVariant v = s.value(nazwa);
    if (v.typeId() != QMetaType::QString)
        return false;
    pole = v.toString().trimmed();
    return true;
}

bool CzytajLiczbe(const QSettings& s, const QString& nazwa, int& pole)
{
    if (!s.contains(nazwa))
        return false;
    const QVariant v = s.value(nazwa);
    if (v.typeId() != QMetaType::QString && v.typeId() != QMetaType::Int)
        return false;
    bool ok = false;
    const int liczba = v.toString().toInt(&ok);
    if (ok)
        pole = liczba;
    return ok;
}

} // namespace QORKonfigXls_detail

TQORKonfigXls::TQORKonfigXls(TDmQORWDWykazy* wykazy) : Wykazy(wykazy), KatalogEksp(PodajDomyslnyKatalog()) {}

QString TQORKonfigXls::KatalogBinariow()
{
    return QDir(QCoreApplication::applicationDirPath()).absolutePath() + u'/';
}

QString TQORKonfigXls::PodajDomyslnyKatalog()
{
    // Beside a build of the program, as its users know it; an installed program writes nothing into its own
    // folder, so there the folder goes into the user's data folder.
    return QDir(TKatalogPracy::Wybierz(KatalogBinariow())).filePath(QStringLiteral("EDI"));
}

QString TQORKonfigXls::KluczBazy() const
{
    const QString baza = Wykazy != nullptr && Wykazy->Baza != nullptr ? Wykazy->Baza->GetNazwaBazy() : QString();
    return QStringLiteral("Bazy/") + baza + QStringLiteral("/XLS");
}

QString TQORKonfigXls::KluczWspolny()
{
    return QStringLiteral("XLS");
}

void TQORKonfigXls::WczytajUstawienia()
{
    namespace d = QORKonfigXls_detail;
    auto s = Ustawienia::Instalacji();
    const QString bazy = KluczBazy();
    s->beginGroup(bazy);
    // A group of the INI file exists while it holds a value, whatever the values hold.
    const bool jestBazy = !s->childKeys().isEmpty() || !s->childGroups().isEmpty();
    s->endGroup();
    s->beginGroup(jestBazy ? bazy : KluczWspolny());
    d::CzytajTekst(*s, QStringLiteral("KatalogEksp"), KatalogEksp);
    d::CzytajTekst(*s, QStringLiteral("PoczatekNazwyEksp"), PoczatekNazwyEksp);
    d::CzytajLiczbe(*s, QStringLiteral("NrPliku"), NrPliku);
    d::CzytajLiczbe(*s, QStringLiteral("StronaKodowa"), StronaKodowa);
    d::CzytajLiczbe(*s, QStringLiteral("Rozszerzenie"), Rozszerzenie);
    d::CzytajLiczbe(*s, QStringLiteral("AkcjaEksportu"), AkcjaEksportu);
    d::CzytajLiczbe(*s, QStringLiteral("Instalacja"), Instalacja);
    d::CzytajLiczbe(*s, QStringLiteral("UsunPlikXls"), UsunPlikXls);
    s->endGroup();
}

void TQORKonfigXls::ZapiszUstawienia()
{
    TQORBazaDanych::TestPrzedZapisemLocalMachine(true);
    auto s = Ustawienia::Instalacji();
    s->beginGroup(KluczBazy());
    const std::pair<const char*, QVariant> wartosci[] = {
        {"KatalogEksp", KatalogEksp},   {"PoczatekNazwyEksp", PoczatekNazwyEksp},
        {"NrPliku", NrPliku},           {"StronaKodowa", StronaKodowa},
        {"Rozszerzenie", Rozszerzenie}, {"AkcjaEksportu", AkcjaEksportu},
        {"Instalacja", Instalacja},     {"UsunPlikXls", UsunPlikXls},
    };
    for (const auto& [nazwa, wartosc] : wartosci) {
        s->remove(QLatin1String(nazwa));
        s->setValue(QLatin1String(nazwa), wartosc);
    }
    s->endGroup();
    Ustawienia::Zapisz(*s);
}

void TQORKonfigXls::ZapiszSciezkeOpenOffice()
{
    TQORBazaDanych::TestPrzedZapisemLocalMachine(true);
    auto s = Ustawienia::Instalacji();
    s->beginGroup(QORKonfigXls_detail::KluczOpenOffice);
    s->remove(QStringLiteral("Sciezka"));
    const QString sciezka = SciezkaOpenOffice.trimmed();
    if (!sciezka.isEmpty())
        s->setValue(QStringLiteral("Sciezka"), sciezka);
    s->endGroup();
    Ustawienia::Zapisz(*s);
}

QString TQORKonfigXls::PodajRozszerzenie() const
{
    return Rozszerzenie == 1 ? QStringLiteral("xlsx") : QStringLiteral("xls");
}

QString TQORKonfigXls::NazwaZapisywana(const QString& bezRozszerzenia) const
{
    // The writer writes every workbook as xlsx and names it so: a name is checked, numbered and handed out as
    // the name of the file that is written, or a number found free would be written under a name already
    // taken.
    return TDmQOREksportXls::NazwaPlikuXlsx(bezRozszerzenia + u'.' + PodajRozszerzenie());
}

QString TQORKonfigXls::PodajNazwePliku(const QString& czesc, bool eksportNaEmail) const
{
    const QString nazwa = NazwaZapisywana(PoczatekNazwyEksp + u'_' + czesc);
    if (eksportNaEmail)
        return TPlikTymczasowy::Utworz(nazwa);
    return KatalogEksp + u'/' + nazwa;
}

QString TQORKonfigXls::PodajNazwePlikuNumerowanego(int nrZakupu, int nrSprzedazy) const
{
    const QString baza = KatalogEksp + u'/' + PoczatekNazwyEksp;
    QString przyrostek;
    if (nrZakupu > 0)
        przyrostek = QString::number(nrZakupu) + QStringLiteral("Zak");
    if (nrSprzedazy > 0) {
        if (!przyrostek.isEmpty())
            przyrostek += u'_';
        przyrostek += QString::number(nrSprzedazy) + QStringLiteral("Sp");
    }
    return NazwaZapisywana(baza + PodajNumerPliku(baza, przyrostek, 1));
}

QString TQORKonfigXls::PodajNumerPliku(const QString& baza, const QString& przyrostek, int pierwszy) const
{
    for (int n = pierwszy;; ++n) {
        const QString cyfry = QStringLiteral("%1").arg(n, 4, 10, QLatin1Char('0'));
        const QString czesc = NrPliku == 1 ? przyrostek + u'_' + cyfry : cyfry;
        if (!QFileInfo::exists(NazwaZapisywana(baza + czesc)))
            return czesc;
    }
}

bool TQORKonfigXls::CzyAkcjaZapisuje(int akcja)
{
    return akcja >= 0 && akcja <= 2;
}

bool TQORKonfigXls::CzyAkcjaOtwiera(int akcja)
{
    return akcja == 0 || akcja == 2;
}
