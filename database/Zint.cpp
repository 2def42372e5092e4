// Model database library: the base handle and typed records are added here.
