/*
 * Keeps a table from each modal window to its answers, entered on show and dropped on hide, beside
 * a plain count of creations that the table does not depend on.
 */
#include "platform/qordb/DmQORDBGraphEnvResources.h"

#include <QHash>
#include <atomic>

namespace DmQORDBGraphEnvResources_detail
{

std::atomic<int> Utworzone{0};

QHash<const QWidget*, TDmQORDBGraphEnvResources::TOknoModalne>& OknaModalne()
{
    // Made on first use, so the order of static initialisation does not matter.
    static QHash<const QWidget*, TDmQORDBGraphEnvResources::TOknoModalne> okna;
    return okna;
}

} // namespace DmQORDBGraphEnvResources_detail

void TDmQORDBGraphEnvResources::CreateGlobalResources()
{
    ++DmQORDBGraphEnvResources_detail::Utworzone;
}

void TDmQORDBGraphEnvResources::DestroyGlobalResources()
{
    if (DmQORDBGraphEnvResources_detail::Utworzone > 0)
        --DmQORDBGraphEnvResources_detail::Utworzone;
}

bool TDmQORDBGraphEnvResources::WaitForAppRestoreBeforeShowingModalForm(QWidget*, const TZdarzenie&)
{
    return true;
}

void TDmQORDBGraphEnvResources::OnModalFormShow(QWidget* okno, TOknoModalne odpowiedzi)
{
    // Showing a window again replaces its earlier answers, and a single hide then removes them.
    DmQORDBGraphEnvResources_detail::OknaModalne().insert(okno, std::move(odpowiedzi));
}

void TDmQORDBGraphEnvResources::OnModalFormHide(QWidget* okno)
{
    DmQORDBGraphEnvResources_detail::OknaModalne().remove(okno);
}

const TDmQORDBGraphEnvResources::TOknoModalne* TDmQORDBGraphEnvResources::OknoModalne(const QWidget* okno)
{
    const auto& okna = DmQORDBGraphEnvResources_detail::OknaModalne();
    const auto it = okna.constFind(okno);
    // Points into the table: a later show or hide, even of another window, may move or remove the
    // entry, so callers must not keep it.
    return it == okna.constEnd() ? nullptr : &*it;
}

void TDmQORDBGraphEnvResources::OnAnyUserActivity() {}

void TDmQORDBGraphEnvResources::BeginMsgBoxSynchronizationForCurrentThread(const TObslugaMsgBox&) {}

void TDmQORDBGraphEnvResources::EndMsgBoxSynchronizationForCurrentThread() {}
