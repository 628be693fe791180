// Texts the translation checker must find, and forms it must leave alone.
void fill()
{
    status->setText("Copying the files");
    distroselect->addItem("== Select Distribution ==", QStringList{"== Select Version =="});
    QMessageBox box(QMessageBox::Warning, "Disk full", text, QMessageBox::Ok);
    status->setText(tr("Copying the files"));
    setWindowTitle("Morva");
    stage->setText(QString("<b>%1 (Current)</b>").arg(stage->text()));
    line->setText("%1");
}
