#pragma once

// Registers the auxiliary dialogs behind the seams of the folders that open them.
void ZarejestrujOknaDialogow();
