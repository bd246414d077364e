{ readkey reads one key (the next byte of input), without waiting for a line; #0 at the end
  of the input. }
program crt_readkey;
uses crt;
var c: char;
    n: integer;
begin
  clrscr;
  writeln('Press keys, q to quit');
  n := 0;
  repeat
    c := readkey;
    n := n + 1;
    case c of
      'a'..'z': writeln('letter ', upcase(c));
      '0'..'9': writeln('digit ', ord(c) - ord('0'));
      #13: writeln('Enter');
      #10: writeln('line feed');
    else
      writeln('code ', ord(c));
    end;
  until (c = 'q') or (c = #0);
  writeln(n, ' keys');
  c := readkey;
  writeln('after the end: ', ord(c));
end.
