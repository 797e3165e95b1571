-- uid: template-trip
-- title: Trip
-- comment: Everything to arrange before you leave, a packing list, and the few things to do once you are back.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('trip', 'Trip', '', 1, 'Rename the project after your destination and set the travel dates as its start and end.'),
  ('trip/before', 'Before leaving', 'trip', 1, ''),
  ('trip/packing', 'Packing list', 'trip', 2, 'Tick off as you pack; keep the list for the next trip.'),
  ('trip/after', 'Back home', 'trip', 3, '');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('trip/docs', 'Check that passports and ID are valid', 'trip/before', '', 0, 1, 15, 'Many countries ask for six months of validity beyond your return.'),
  ('trip/visa', 'Check visa and entry rules', 'trip/before', '', 0, 1, 30, ''),
  ('trip/travel', 'Book the journey', 'trip/before', '', 0, 0, 60, ''),
  ('trip/stay', 'Book accommodation', 'trip/before', '', 0, 0, 60, ''),
  ('trip/insurance', 'Check travel and health insurance', 'trip/before', '', 0, 0, 30, ''),
  ('trip/money', 'Tell the bank and get some local cash', 'trip/before', '', 0, 0, 20, ''),
  ('trip/care', 'Arrange care for pets and plants', 'trip/before', '', 0, 0, 20, ''),
  ('trip/bills', 'Pay bills due while you are away', 'trip/before', '', 0, 0, 20, ''),
  ('trip/itinerary', 'Share the itinerary with family', 'trip/before', '', 0, 0, 10, ''),
  ('trip/ooo', 'Set the out-of-office reply', 'trip/before', '', 0, 0, 5, ''),
  ('trip/checkin', 'Check in online', 'trip/before', '', 0, 0, 10, 'Usually opens 24 to 48 hours before departure.'),
  ('trip/pack/docs', 'Travel documents and tickets', 'trip/packing', '', 0, 1, null, ''),
  ('trip/pack/meds', 'Medicines and prescriptions', 'trip/packing', '', 0, 1, null, ''),
  ('trip/pack/chargers', 'Chargers and plug adapters', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/clothes', 'Clothes for the weather there', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/toiletries', 'Toiletries', 'trip/packing', '', 0, 0, null, ''),
  ('trip/pack/keys', 'House keys', 'trip/packing', '', 0, 0, null, ''),
  ('trip/leave', 'Before locking the door', 'trip/before', '', 0, 0, null, ''),
  ('trip/leave/windows', 'Close the windows', 'trip/before', 'trip/leave', 0, 0, 5, ''),
  ('trip/leave/appliances', 'Switch off appliances', 'trip/before', 'trip/leave', 0, 0, 5, ''),
  ('trip/leave/fridge', 'Empty the fridge of what will spoil', 'trip/before', 'trip/leave', 0, 0, 10, ''),
  ('trip/expenses', 'File the travel expenses', 'trip/after', '', 0, 0, 30, ''),
  ('trip/photos', 'Sort and share the photos', 'trip/after', '', 0, 0, 60, ''),
  ('trip/reviews', 'Note what to pack differently next time', 'trip/after', '', 1, 0, 10, '');
