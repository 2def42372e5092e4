// Dialog library loaded by name at run time by both programs.
