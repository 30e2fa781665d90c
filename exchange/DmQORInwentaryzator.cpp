/*
 * Keeps the settings of the stock-taking collector and runs its driver. `WczytajUstawienia` takes
 * the switches and the driver's name from the installation settings, finds the driver in the list
 * of `Wykazy`, has `OdswiezParametry` rebuild `Config` for it and lays the stored values over the
 * result; `ZapiszUstawienia` writes the same keys back. `Sterownik` and `Config` are shared state
 * that must match, so a change of driver goes through `UstawTypUrzadzenia`. The device calls hand
 * the driver this module and leave their outcome in `WynikUrzadzenia`.
 */
#include "exchange/DmQORInwentaryzator.h"

#include "config/DmQORWDWykazy.h"
#include "config/OperacjeSterownikow.h"
#include "config/ParametrySterownika.h"
#include "config/QORListaSterownikow.h"
#include "config/QORSterownik.h"
#include "exchange/KatalogRoboczy.h"
#include "framework/Postep.h"
#include "platform/korvel/MCfgParam.h"
#include "platform/korvel/MCfgParams.h"
#include "platform/korvel/MLgTools.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/qordb/QORBazaDanych.h"

#include <QDir>
#include <QFile>
#include <QMutex>
#include <QMutexLocker>
#include <QSettings>

using namespace Qt::StringLiterals;

namespace
{
const QString KluczInwentaryzatora = u"Inwentaryzator"_s;
constexpr int ZestawParametrowInwentaryzatora = 301;
constexpr int RodzajInwentaryzatora = 3;


// A whole number the settings keep; nothing for a missing value or one that is no number.
std::optional<int> LiczbaUstawienia(const QSettings& s, const QString& nazwa)
{
    if (!s.contains(nazwa))
        return std::nullopt;
    bool ok = false;
    const int wartosc = s.value(nazwa).toString().trimmed().toInt(&ok);
    return ok ? std::optional<int>(wartosc) : std::nullopt;
}

std::function<bool(TDmQORInwentaryzator&)>& OknoKonfiguracjiInw()
{
    // Built on first use, so a window can be registered even during another unit's static
    // initialisation. An empty function means that none is registered.
    static std::function<bool(TDmQORInwentaryzator&)> okno;
    return okno;
}
} // namespace

QString TekstInwentaryzatora(const char* id, const char* domyslny)
{
    // The default texts hold Polish letters in UTF-8; read as Latin-1, a two-byte letter would
    // become two wrong characters.
    return TMLgTools::GetString(u"QorWyDok_DQorInw"_s, QString::fromLatin1(id), QString::fromUtf8(domyslny));
}

QString TekstBleduInwentaryzatora(int blad)
{
    switch (blad) {
    case blInwFormatLinii:
        return TekstInwentaryzatora("BladFormatuLinii", "Błąd formatu linii");
    case blInwFormatIlosci:
        return TekstInwentaryzatora("BladFormatuIlosci", "Błąd formatu ilości");
    case blInwFormatKodu:
        return TekstInwentaryzatora("BladFormatuKodu", "Błąd formatu kodu");
    case blInwBrakTowaru:
        return TekstInwentaryzatora("NieZnalezionoTowaru", "Nie znaleziono towaru");
    case blInwTowarUsuniety:
        return TekstInwentaryzatora("TowarUsuniety", "Towar usunięty");
    case blInwDodawanie:
        return TekstInwentaryzatora("BladDodawaniaLinii", "Błąd dodawania linii dokumentu");
    case blInwBrakCeny:
        return TekstInwentaryzatora("BrakCenyDetalicznej", "Brak ceny detalicznej towaru");
    default:
        return u"???"_s;
    }
}

TDmQORInwentaryzator::TDmQORInwentaryzator(QObject* owner, TDmQORWDWykazy* wykazy)
    : TDmQORWDBase(owner, wykazy)
{
}

TDmQORInwentaryzator::~TDmQORInwentaryzator() = default;

void TDmQORInwentaryzator::Zarejestruj()
{
    TDmQORWDWykazy::ZarejestrujPomocnika<TDmQORInwentaryzator>(
        pwInwentaryzator, std::function<TDmQORInwentaryzator*(TDmQORWDWykazy&)>([](TDmQORWDWykazy& w) {
            // `release` gives up ownership: whoever receives the raw pointer from this factory has
            // to destroy the module.
            return TDmQORWDBase::Utworz<TDmQORInwentaryzator>(nullptr, &w).release();
        }),
        [](TDmQORInwentaryzator& i, TDmQORWDWykazy&) { i.WczytajUstawienia(false); },
        [](TDmQORInwentaryzator& i, TDmQORWDWykazy&) { i.WczytajUstawienia(false); });
}

void UstawOknoKonfiguracjiInwentaryzatora(std::function<bool(TDmQORInwentaryzator&)> okno)
{
    OknoKonfiguracjiInw() = std::move(okno);
}

QString TDmQORInwentaryzator::KatalogInwentaryzatora()
{
    // The program's folder stays read-only: the collector's files belong to the user who runs the import.
    return UtworzKatalogRoboczy(u"Inwent"_s);
}

QString TDmQORInwentaryzator::KluczUstawien(bool parametry) const
{
    // Parameters lie in a subgroup named after the driver's type, for example
    // "Inwentaryzator/ABC", so drivers of one type share their values. Without a driver or a type
    // name the main group itself is used, next to the switches.
    if (parametry && Sterownik != nullptr && !Sterownik->NazwaTypu.trimmed().isEmpty())
        return KluczInwentaryzatora + u'/' + Sterownik->NazwaTypu.trimmed();
    return KluczInwentaryzatora;
}

// Fills the list for the choice of a driver and returns the row of the current one. Row 0 is the
// "not chosen" entry, so a result of 0 also means that the current driver was not found.
int TDmQORInwentaryzator::WypelnijListeTypow(QStringList& lista)
{
    const QString brak = TekstInwentaryzatora("NieWybrany", "<nie wybrany>");
    lista.clear();
    lista.append(brak);
    int wynik = 0;
    const TQORListaSterownikow* sterowniki = Wykazy->ListaSterownikow;
    const int liczba = sterowniki ? PodajLiczbeSterownikow(sterowniki, RodzajInwentaryzatora) : 0;
    if (TylkoZainstalowane) {
        try {
            auto s = Ustawienia::Instalacji();
            const QStringList grupy = [&] {
                s->beginGroup(KluczInwentaryzatora);
                QStringList g = s->childGroups();
                s->endGroup();
                return g;
            }();
            // `childGroups` lists relative to the open group, so this question has to wait for the
            // `endGroup` above.
            const bool jestKlucz = s->childGroups().contains(KluczInwentaryzatora);
            for (int i = 0; i < liczba; ++i) {
                TQORSterownik* st = PodajSterownik(sterowniki, RodzajInwentaryzatora, i);
                const QString typ = st->NazwaTypu.trimmed();
                // A driver counts as installed when the group that would hold its parameters
                // exists: its type's subgroup, or the main group for a driver without a type name.
                if (typ.isEmpty() ? !jestKlucz : !grupy.contains(typ))
                    continue;
                lista.append(st->Nazwa);
                if (st == Sterownik)
                    wynik = int(lista.size()) - 1;
            }
        } catch (...) {
            // A failure halfway may leave some rows behind; the list starts afresh and the 0
            // brings in the full list below.
            lista.clear();
            lista.append(brak);
            wynik = 0;
        }
    }
    // The full list follows also when the current driver is not among the installed ones. With A
    // and B installed out of A, B, C and C current, the rows are the empty choice, A, B, A, B, C
    // and the result is 5.
    if (!TylkoZainstalowane || wynik == 0) {
        for (int i = 0; i < liczba; ++i) {
            TQORSterownik* st = PodajSterownik(sterowniki, RodzajInwentaryzatora, i);
            lista.append(st->Nazwa);
            // Its own row, also when the installed drivers stand before the full list.
            if (st == Sterownik)
                wynik = int(lista.size()) - 1;
        }
    }
    return wynik;
}

void TDmQORInwentaryzator::UstawTypUrzadzenia(const QString& nazwa)
{
    // Choosing the same driver again returns early, which keeps parameter values changed in
    // `Config` but not yet stored.
    if (Sterownik != nullptr && Sterownik->Nazwa.trimmed().compare(nazwa.trimmed(), Qt::CaseInsensitive) == 0)
        return;
    Sterownik = Wykazy->ListaSterownikow && !nazwa.trimmed().isEmpty()
                    ? ZnajdzSterownik(Wykazy->ListaSterownikow, RodzajInwentaryzatora, nazwa)
                    : nullptr;
    OdswiezParametry();
    WczytajUstawienia(true);
}

void TDmQORInwentaryzator::OdswiezParametry()
{
    // The old driver's parameters have to go first; without a driver `Config` stays empty.
    Config.GetParams().Clear();
    if (Sterownik != nullptr)
        DodajParametrySterownika(Sterownik, Config, ZestawParametrowInwentaryzatora);
}

void TDmQORInwentaryzator::WczytajUstawienia(bool tylkoParametry)
{
    auto s = Ustawienia::Instalacji();
    // When the group does not exist yet, the switches and the driver keep the values they have in
    // memory. With `tylkoParametry` they are left alone too, so a driver just chosen is not
    // replaced by the stored one.
    if (!tylkoParametry && s->childGroups().contains(KluczInwentaryzatora)) {
        s->beginGroup(KluczInwentaryzatora);
        ImportZPliku = LiczbaUstawienia(*s, u"ImportZPliku"_s).value_or(0) != 0;
        const int zbijac = LiczbaUstawienia(*s, u"ZbijacPozycje"_s).value_or(2);
        // Only 0, 1 and 2 are accepted: a stored 5, a missing value or a text that is no number
        // all give 2.
        ZbijacPozycje = zbijac == 0 || zbijac == 1 ? zbijac : 2;
        const QString typ = s->value(u"TypUrzadzenia"_s).toString().trimmed();
        s->endGroup();
        Sterownik = Wykazy->ListaSterownikow && !typ.isEmpty()
                        ? ZnajdzSterownik(Wykazy->ListaSterownikow, RodzajInwentaryzatora, typ)
                        : nullptr;
    }
    OdswiezParametry();
    if (Sterownik == nullptr)
        return;
    s->beginGroup(KluczUstawien(true));
    for (int i = 0; i < Config.GetParams().GetCount(); ++i) {
        TMCfgParam* p = Config.GetParams().GetItem(i);
        // A parameter without a stored value keeps what `DodajParametrySterownika` gave it.
        if (s->contains(p->GetName()))
            p->SetAsString(s->value(p->GetName()).toString().trimmed());
    }
    s->endGroup();
}

void TDmQORInwentaryzator::ZapiszUstawienia()
{
    // This check comes before the first `setValue`, so that when it raises, no setting has been
    // touched.
    TQORBazaDanych::TestPrzedZapisemLocalMachine(true);
    auto s = Ustawienia::Instalacji();
    s->beginGroup(KluczInwentaryzatora);
    s->setValue(u"ImportZPliku"_s, ImportZPliku ? 1 : 0);
    s->setValue(u"ZbijacPozycje"_s, ZbijacPozycje);
    // The driver is stored by `Nazwa`, the name `WczytajUstawienia` searches by, while its
    // parameters go under `NazwaTypu`. No driver is stored as an empty text, which reads back as
    // none.
    s->setValue(u"TypUrzadzenia"_s, Sterownik ? Sterownik->Nazwa : QString());
    s->endGroup();
    if (Sterownik != nullptr) {
        s->beginGroup(KluczUstawien(true));
        for (int i = 0; i < Config.GetParams().GetCount(); ++i) {
            const TMCfgParam* p = Config.GetParams().GetItem(i);
            s->setValue(p->GetName(), p->GetValue());
        }
        s->endGroup();
    }
    Ustawienia::Zapisz(*s);
}

bool TDmQORInwentaryzator::Konfiguruj(bool tylkoZainstalowane)
{
    // Set before the window opens, because `WypelnijListeTypow` reads it when the list of drivers
    // is filled.
    TylkoZainstalowane = tylkoZainstalowane;
    // Without the settings window the stored settings stand, as an OK without changes would leave them.
    if (!OknoKonfiguracjiInw())
        return true;
    // The window stores the settings on OK and reads them back otherwise.
    return OknoKonfiguracjiInw()(*this);
}

void TDmQORInwentaryzator::PobierzDaneZUrzadzenia(TPostep& postep)
{
    postep.UstawTekst1(TekstInwentaryzatora("ImportTowarowZInw", "Import towarów z inwentaryzatora"));
    // Starts as false, so a driver that returns without reporting success counts as failed. When
    // the call raises, `WynikUrzadzenia` keeps its earlier value.
    bool wykonano = false;
    ImportujZInwentaryzatora(Sterownik, this, PlikImp, wykonano);
    WynikUrzadzenia = wykonano;
}

void TDmQORInwentaryzator::ZerujUrzadzenie(TPostep& postep)
{
    postep.UstawTekst1(TekstInwentaryzatora("ZerowanieTowarowWInw", "Zerowanie towarów w inwentaryzatorze"));
    bool wykonano = false;
    ZerujInwentaryzator(Sterownik, this, wykonano);
    WynikUrzadzenia = wykonano;
}
