/*
 * Keeps the lists' columns, sort and shared options in the per-user settings and brings them back.
 * A header's columns are stored one subgroup per section name, and the sort sits in the group
 * above them. Loading reads all sections first and reorders them afterwards, and saving takes each
 * position from the current order, so a saved layout returns as it was. The shared options live in
 * one object that the loader fills and the saver reads. Both savers end in the same write-out
 * step, which turns a failed write into an exception.
 */
#include "framework/ui/UstawieniaWykazow.h"

#include "framework/ui/FmQORWDBase.h"
#include "platform/korvel/MException.h"
#include "platform/korvel/MacSetOfIntegers.h"
#include "platform/korvel/Ustawienia.h"
#include "platform/korvel/ui/MHeader.h"

#include <QSettings>
#include <algorithm>
#include <vector>

namespace UstawieniaWykazow
{

namespace
{

const QString KluczWykazow = QStringLiteral("Wykazy");

// Loading and saving both build their group path here, so they meet in the same place for the same
// key.
QString Grupa(const QString& klucz)
{
    return Ustawienia::Klucz(klucz);
}

// An empty result means no stored number, and each caller then keeps or picks its own default.
std::optional<int> Liczba(const QSettings& rejestr, const QString& nazwa)
{
    return TFmQORWDBase::LiczbaZRejestru(rejestr, nazwa);
}

} // namespace

void ZapiszRejestr(QSettings& rejestr, const QString& klucz)
{
    // setValue reports no failure itself, so the pending changes are forced out first and the
    // status is asked after that. QSettings keeps the first error it met, so an earlier error on
    // the same object raises here too.
    rejestr.sync();
    if (rejestr.status() != QSettings::NoError)
        throw EMException(QStringLiteral("Nie można zapisać ustawień okna (%1)").arg(klucz));
}

TOpcjeWykazow& Opcje()
{
    // Built on the first call and shared from then on; callers get a reference, so a change made
    // through it is seen by all of them.
    static TOpcjeWykazow opcje;
    return opcje;
}

void WczytajKolumnyNaglowka(TMHeader& naglowek, const QString& klucz, QString& kolumnaSortowania,
                            bool& rosnaco, bool pokazJedna)
{
    kolumnaSortowania.clear();
    rosnaco = true;
    TMSections& sekcje = naglowek.GetSections();
    auto rejestr = Ustawienia::Uzytkownika();
    const int n = sekcje.GetCount();
    struct TPozycja {
        QString Nazwa;
        int Pozycja;
    };
    // Names are kept rather than indexes, because every move below shifts the indexes of other
    // sections.
    std::vector<TPozycja> pozycje;
    sekcje.BeginUpdate();
    try {
        for (int i = 0; i < n; ++i) {
            TMSection* s = sekcje.GetItem(i);
            // The default lies past every index from 0 to n - 1. With three sections A, B, C,
            // stored indexes A = 2 and B = 0 and none for C, C gets 3 + 2 = 5 and the order
            // becomes B, A, C.
            int pozycja = n + i;
            rejestr->beginGroup(Grupa(klucz) + QLatin1Char('/') + s->GetName());
            if (const auto v = Liczba(*rejestr, QStringLiteral("Index")))
                pozycja = *v;
            if (const auto v = Liczba(*rejestr, QStringLiteral("Size")))
                s->SetWidth(*v);
            if (const auto v = Liczba(*rejestr, QStringLiteral("Active")))
                s->SetVisible(*v != 0);
            rejestr->endGroup();
            pozycje.push_back({s->GetName(), pozycja});
        }
        // Sections without stored settings follow the stored ones in their design order.
        std::stable_sort(pozycje.begin(), pozycje.end(),
                         [](const TPozycja& a, const TPozycja& b) { return a.Pozycja < b.Pozycja; });
        // Places 0 to i - 1 are final when step i starts, so the search takes only sections at i
        // or later and moves the match forward to i. The last section needs no step, since the
        // others leave it only the last place.
        for (size_t i = 0; i + 1 < pozycje.size(); ++i)
            for (int j = 0; j < sekcje.GetCount(); ++j)
                if (sekcje.GetItem(j)->GetName() == pozycje[i].Nazwa && j >= int(i)) {
                    sekcje.Move(j, int(i));
                    break;
                }
        rejestr->beginGroup(Grupa(klucz));
        const QVariant sort = rejestr->value(QStringLiteral("Sort"));
        const auto kierunek = Liczba(*rejestr, QStringLiteral("Order"));
        rejestr->endGroup();
        // Both values must be there; a column stored without a direction counts as no stored sort.
        if (sort.isValid() && kierunek) {
            kolumnaSortowania = sort.toString();
            rosnaco = *kierunek != 0;
        }
        // Runs after the reordering, so the section shown is the first in the user's order, not in
        // the design order.
        if (pokazJedna && sekcje.GetCount() > 0 && naglowek.GetVisibleCount() == 0)
            sekcje.GetItem(0)->SetVisible(true);
    } catch (...) {
        // Ends the update begun above on the failure path too, so the header is not left in its
        // update state.
        sekcje.EndUpdate();
        throw;
    }
    sekcje.EndUpdate();
}

void ZapiszKolumnyNaglowka(TMHeader& naglowek, const QString& klucz, const QString& kolumnaSortowania,
                           bool rosnaco, const TMacSetOfIntegers* bezWidocznosci)
{
    TMSections& sekcje = naglowek.GetSections();
    auto rejestr = Ustawienia::Uzytkownika();
    for (int i = 0; i < sekcje.GetCount(); ++i) {
        const TMSection* s = sekcje.GetItem(i);
        rejestr->beginGroup(Grupa(klucz) + QLatin1Char('/') + s->GetName());
        rejestr->setValue(QStringLiteral("Index"), i);
        rejestr->setValue(QStringLiteral("Size"), s->GetWidth());
        // A section in the set gets no new flag, and the one stored earlier, if there is one,
        // stays as it was. The set is matched against the current position, not the name.
        if (bezWidocznosci == nullptr || !bezWidocznosci->Contains(i))
            rejestr->setValue(QStringLiteral("Active"), s->GetVisible() ? 1 : 0);
        rejestr->endGroup();
    }
    rejestr->beginGroup(Grupa(klucz));
    // Removed first so that a blank column leaves no sort from an earlier save behind.
    rejestr->remove(QStringLiteral("Sort"));
    rejestr->remove(QStringLiteral("Order"));
    if (!kolumnaSortowania.trimmed().isEmpty()) {
        rejestr->setValue(QStringLiteral("Sort"), kolumnaSortowania);
        rejestr->setValue(QStringLiteral("Order"), rosnaco ? 1 : 0);
    }
    rejestr->endGroup();
    ZapiszRejestr(*rejestr, klucz);
}

void WczytajOpcjeWykazow()
{
    auto rejestr = Ustawienia::Uzytkownika();
    if (!rejestr->childGroups().contains(KluczWykazow))
        return;
    // Once the group exists, a value missing from it falls back to the default given here, not to
    // the option's current value.
    rejestr->beginGroup(KluczWykazow);
    TOpcjeWykazow& o = Opcje();
    o.WyszukiwanieWSortowanejKolumnie =
        Liczba(*rejestr, QStringLiteral("WyszukiwanieWSortowanejKolumnie")).value_or(0) != 0;
    // A stored 0 becomes 1 and a stored 90 becomes 59; a missing value gives 10.
    o.Timeout = std::clamp(Liczba(*rejestr, QStringLiteral("Timeout")).value_or(10), 1, 59);
    o.RozszerzoneWarunkiLiczbowe =
        Liczba(*rejestr, QStringLiteral("RozszerzoneWarunkiLiczbowe")).value_or(0) != 0;
    rejestr->endGroup();
}

void ZapiszOpcjeWykazow()
{
    auto rejestr = Ustawienia::Uzytkownika();
    rejestr->beginGroup(KluczWykazow);
    const TOpcjeWykazow& o = Opcje();
    rejestr->setValue(QStringLiteral("WyszukiwanieWSortowanejKolumnie"),
                      o.WyszukiwanieWSortowanejKolumnie ? 1 : 0);
    rejestr->setValue(QStringLiteral("Timeout"), o.Timeout);
    rejestr->setValue(QStringLiteral("RozszerzoneWarunkiLiczbowe"), o.RozszerzoneWarunkiLiczbowe ? 1 : 0);
    rejestr->endGroup();
    ZapiszRejestr(*rejestr, KluczWykazow);
}

} // namespace UstawieniaWykazow
