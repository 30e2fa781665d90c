// Engine and shell sources arrive with their issues.
