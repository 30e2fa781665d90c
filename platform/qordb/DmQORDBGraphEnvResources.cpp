#include "platform/qordb/DmQORDBGraphEnvResources.h"

#include <atomic>

namespace DmQORDBGraphEnvResources_detail
{

std::atomic<int> Utworzone{0};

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

void TDmQORDBGraphEnvResources::OnModalFormShow(QWidget*, const TZdarzenie&, const TZdarzenie&,
                                                const TZdarzenie&, const TZdarzenie&)
{
}

void TDmQORDBGraphEnvResources::OnModalFormHide(QWidget*) {}

void TDmQORDBGraphEnvResources::OnAnyUserActivity() {}

void TDmQORDBGraphEnvResources::BeginMsgBoxSynchronizationForCurrentThread(const TObslugaMsgBox&) {}

void TDmQORDBGraphEnvResources::EndMsgBoxSynchronizationForCurrentThread() {}
