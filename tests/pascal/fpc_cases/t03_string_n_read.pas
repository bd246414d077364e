{ read of a string[N] takes N characters; readln skips the rest of the line. }
program t03_string_n_read;
var s: string[3]; t: string[5];
begin
  readln(s);
  readln(t);
  writeln(s, '|', t, '|', length(s), length(t));
end.
