{ optional: length of a string and ord of a character are bytes in Free Pascal, so "not" of
  them stays within 0..255; everything else counts in integer as usual. }
program opt_byte_not;
var s: string;
  c: char;
  n: integer;
begin
  s := 'hello';
  c := 'A';
  writeln(not length(s), ' ', not ord(c), ' ', not (length(s) + 0), ' ', -length(s));
  n := not length(s);
  writeln(n, ' ', length(s) - 10, ' ', ord(c) * 1000, ' ', not n);
end.
