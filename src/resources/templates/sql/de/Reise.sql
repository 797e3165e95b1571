-- uid: template-trip
-- title: Reise
-- comment: Alles, was vor der Abreise zu regeln ist, eine Packliste und das Wenige, was nach der Rückkehr zu tun bleibt.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('trip', 'Reise', '', 1, 'Benennen Sie das Projekt nach Ihrem Reiseziel und tragen Sie die Reisedaten als Beginn und Ende ein.'),
  ('trip/before', 'Vor der Abreise', 'trip', 1, ''),
  ('trip/packing', 'Packliste', 'trip', 2, 'Beim Packen abhaken; die Liste für die nächste Reise aufheben.'),
  ('trip/after', 'Wieder zu Hause', 'trip', 3, '');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('trip/docs', 'Gültigkeit von Reisepass und Ausweis prüfen', 'trip/before', '', 0, 1, 15, 'Viele Länder verlangen sechs Monate Gültigkeit über die Rückreise hinaus.'),
  ('trip/visa', 'Visum und Einreisebestimmungen prüfen', 'trip/before', '', 0, 1, 30, ''),
  ('trip/travel', 'Hin- und Rückreise buchen', 'trip/before', '', 0, 0, 60, ''),
  ('trip/stay', 'Unterkunft buchen', 'trip/before', '', 0, 0, 60, ''),
  ('trip/insurance', 'Reise- und Krankenversicherung prüfen', 'trip/before', '', 0, 0, 30, ''),
  ('trip/money', 'Bank informieren und etwas Bargeld in Landeswährung besorgen', 'trip/before', '', 0, 0, 20, ''),
  ('trip/care', 'Versorgung von Haustieren und Pflanzen regeln', 'trip/before', '', 0, 0, 20, ''),
  ('trip/bills', 'Rechnungen bezahlen, die während der Reise fällig werden', 'trip/before', '', 0, 0, 20, ''),
  ('trip/itinerary', 'Reiseplan der Familie geben', 'trip/before', '', 0, 0, 10, ''),
  ('trip/ooo', 'Abwesenheitsnotiz einrichten', 'trip/before', '', 0, 0, 5, ''),
  ('trip/checkin', 'Online einchecken', 'trip/before', '', 0, 0, 10, 'Meist 24 bis 48 Stunden vor Abflug möglich.'),
  ('trip/pack/docs', 'Reisedokumente und Fahrkarten', 'trip/packing', '', 0, 1, null, ''),
  ('trip/pack/meds', 'Medikamente und Rezepte', 'trip/packing', '', 0, 1, null, ''),
  ('trip/pack/chargers', 'Ladegeräte und Steckdosenadapter', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/clothes', 'Kleidung für das Wetter vor Ort', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/toiletries', 'Kulturbeutel', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/keys', 'Hausschlüssel', 'trip/packing', '', 0, 0, null, ''),
  ('trip/leave', 'Bevor Sie die Tür abschließen', 'trip/before', '', 0, 0, null, ''),
  ('trip/leave/windows', 'Fenster schließen', 'trip/before', 'trip/leave', 0, 0, 5, ''),
  ('trip/leave/appliances', 'Geräte ausschalten', 'trip/before', 'trip/leave', 0, 0, 5, ''),
  ('trip/leave/fridge', 'Verderbliches aus dem Kühlschrank nehmen', 'trip/before', 'trip/leave', 0, 0, 10, ''),
  ('trip/expenses', 'Reisekosten abrechnen', 'trip/after', '', 0, 0, 30, ''),
  ('trip/photos', 'Fotos sortieren und teilen', 'trip/after', '', 0, 0, 60, ''),
  ('trip/reviews', 'Notieren, was beim nächsten Mal anders eingepackt wird', 'trip/after', '', 1, 0, 10, '');
