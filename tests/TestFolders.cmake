# Each test folder with the targets it exercises.
orq_add_test_folder(framework orq_framework)
orq_add_test_folder(utility orq_utility)
orq_add_test_folder(grid orq_grid)
orq_add_test_folder(dialogs ORQLogData)
orq_add_test_folder(recordfile orq_recordfile)
orq_add_test_folder(core ORQLogData)
orq_add_test_folder(host orqlog_host)
orq_add_test_folder(welldb orq_welldb)
