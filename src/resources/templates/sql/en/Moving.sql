-- uid: template-moving
-- title: Moving house
-- comment: A move planned backwards from moving day: notices and quotes, packing, the day itself and the paperwork afterwards.
-- image:
insert into aiprojects (uid, name, super_uid, colorder, comment) values
  ('move', 'Moving house', '', 1, 'Set moving day as the end date; the phases below count back from it.'),
  ('move/8w', 'Eight weeks before', 'move', 1, ''),
  ('move/4w', 'Four weeks before', 'move', 2, ''),
  ('move/week', 'Moving week', 'move', 3, ''),
  ('move/after', 'After the move', 'move', 4, '');
insert into aiitems (uid, name, aiprojects_uid, super_uid, task_type, flagged, duration, comment) values
  ('move/notice', 'Give notice on the current home', 'move/8w', '', 0, 1, 30, 'Check the notice period in the lease.'),
  ('move/quotes', 'Get three quotes from movers', 'move/8w', '', 0, 0, 90, 'Or book a van and helpers.'),
  ('move/choose', 'Choose the mover', 'move/8w', '', 2, 0, 30, ''),
  ('move/declutter', 'Sort out what not to take', 'move/8w', '', 0, 0, 240, 'Sell, give away or recycle: every box not packed saves time.'),
  ('move/school', 'Register children at school or nursery', 'move/8w', '', 0, 0, 60, ''),
  ('move/boxes', 'Get boxes, tape and markers', 'move/4w', '', 0, 0, 30, ''),
  ('move/utilities', 'Arrange electricity, gas, water and internet', 'move/4w', '', 0, 1, 60, 'Internet connections can take weeks to set up.'),
  ('move/address', 'Change your address', 'move/4w', '', 0, 0, null, ''),
  ('move/address/post', 'Set up mail forwarding', 'move/4w', 'move/address', 0, 0, 15, ''),
  ('move/address/bank', 'Tell the bank and insurers', 'move/4w', 'move/address', 0, 0, 30, ''),
  ('move/address/work', 'Tell your employer', 'move/4w', 'move/address', 0, 0, 5, ''),
  ('move/address/subs', 'Update subscriptions and deliveries', 'move/4w', 'move/address', 0, 0, 30, ''),
  ('move/address/doctor', 'Tell doctors and dentist', 'move/4w', 'move/address', 0, 0, 15, ''),
  ('move/leave', 'Book time off for moving day', 'move/4w', '', 0, 0, 5, ''),
  ('move/parking', 'Reserve parking for the van', 'move/4w', '', 0, 0, 20, ''),
  ('move/pack', 'Pack room by room', 'move/week', '', 0, 0, 960, 'Label each box with its room and contents.'),
  ('move/essentials', 'Pack an essentials box', 'move/week', '', 0, 1, 30, 'Kettle, towels, bedding, chargers, tools, snacks, documents.'),
  ('move/fridge', 'Defrost the freezer', 'move/week', '', 0, 0, 30, ''),
  ('move/meters', 'Read the meters at both homes', 'move/week', '', 0, 1, 15, 'Take photos with the date.'),
  ('move/handover', 'Hand over the keys', 'move/week', '', 0, 0, 30, ''),
  ('move/register', 'Register at the new address', 'move/after', '', 0, 1, 60, 'Many places require this within two weeks.'),
  ('move/licence', 'Update driving licence and car registration', 'move/after', '', 0, 0, 30, ''),
  ('move/deposit', 'Get the deposit back', 'move/after', '', 0, 0, 15, ''),
  ('move/neighbours', 'Say hello to the neighbours', 'move/after', '', 0, 0, 30, '');
