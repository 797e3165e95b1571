-- uid: template-trip
-- title: Voyage
-- comment: Tout ce qu'il faut organiser avant de partir, une liste de bagages et les quelques choses à faire au retour.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('trip', 'Voyage', '', 1, 'Renommez le projet d''après votre destination et indiquez les dates du voyage comme début et fin.'),
  ('trip/before', 'Avant le départ', 'trip', 1, ''),
  ('trip/packing', 'Liste de bagages', 'trip', 2, 'Cochez en faisant la valise ; gardez la liste pour le prochain voyage.'),
  ('trip/after', 'De retour', 'trip', 3, '');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('trip/docs', 'Vérifier la validité des passeports et cartes d''identité', 'trip/before', '', 0, 1, 15, 'Beaucoup de pays exigent six mois de validité après le retour.'),
  ('trip/visa', 'Vérifier visa et conditions d''entrée', 'trip/before', '', 0, 1, 30, ''),
  ('trip/travel', 'Réserver le trajet', 'trip/before', '', 0, 0, 60, ''),
  ('trip/stay', 'Réserver l''hébergement', 'trip/before', '', 0, 0, 60, ''),
  ('trip/insurance', 'Vérifier l''assurance voyage et santé', 'trip/before', '', 0, 0, 30, ''),
  ('trip/money', 'Prévenir la banque et prévoir un peu de monnaie locale', 'trip/before', '', 0, 0, 20, ''),
  ('trip/care', 'Organiser la garde des animaux et l''arrosage des plantes', 'trip/before', '', 0, 0, 20, ''),
  ('trip/bills', 'Payer les factures dues pendant l''absence', 'trip/before', '', 0, 0, 20, ''),
  ('trip/itinerary', 'Transmettre l''itinéraire à la famille', 'trip/before', '', 0, 0, 10, ''),
  ('trip/ooo', 'Activer la réponse d''absence', 'trip/before', '', 0, 0, 5, ''),
  ('trip/checkin', 'S''enregistrer en ligne', 'trip/before', '', 0, 0, 10, 'Souvent possible 24 à 48 heures avant le départ.'),
  ('trip/pack/docs', 'Documents de voyage et billets', 'trip/packing', '', 0, 1, null, ''),
  ('trip/pack/meds', 'Médicaments et ordonnances', 'trip/packing', '', 0, 1, null, ''),
  ('trip/pack/chargers', 'Chargeurs et adaptateurs de prise', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/clothes', 'Vêtements adaptés à la météo', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/toiletries', 'Trousse de toilette', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/keys', 'Clés de la maison', 'trip/packing', '', 0, 0, null, ''),
  ('trip/leave', 'Avant de fermer la porte', 'trip/before', '', 0, 0, null, ''),
  ('trip/leave/windows', 'Fermer les fenêtres', 'trip/before', 'trip/leave', 0, 0, 5, ''),
  ('trip/leave/appliances', 'Éteindre les appareils', 'trip/before', 'trip/leave', 0, 0, 5, ''),
  ('trip/leave/fridge', 'Vider le réfrigérateur de ce qui se gâte', 'trip/before', 'trip/leave', 0, 0, 10, ''),
  ('trip/expenses', 'Faire la note de frais', 'trip/after', '', 0, 0, 30, ''),
  ('trip/photos', 'Trier et partager les photos', 'trip/after', '', 0, 0, 60, ''),
  ('trip/reviews', 'Noter ce qu''il faudra emporter autrement la prochaine fois', 'trip/after', '', 1, 0, 10, '');
