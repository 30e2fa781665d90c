#pragma once

// Installs the users' windows: the role list window.
void ZarejestrujOknaUzytkownikow();
