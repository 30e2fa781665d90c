#include "documents/CzesciDokumentu.h"

namespace
{
std::shared_ptr<TCzesciDokumentu>& Zainstalowane()
{
    static std::shared_ptr<TCzesciDokumentu> czesci = std::make_shared<TCzesciDokumentu>();
    return czesci;
}
} // namespace

TCzesciDokumentu& CzesciDokumentu()
{
    return *Zainstalowane();
}

void UstawCzesciDokumentu(std::shared_ptr<TCzesciDokumentu> czesci)
{
    Zainstalowane() = czesci ? std::move(czesci) : std::make_shared<TCzesciDokumentu>();
}
