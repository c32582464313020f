// The English plural catalogue is carried as this library's resource; it has no code of its own.
