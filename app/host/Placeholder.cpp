namespace orqlog {}
